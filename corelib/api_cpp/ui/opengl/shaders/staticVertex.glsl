attribute highp vec3 posAttr;
uniform highp mat4 PVM_Matrix;
void main()
{
    gl_Position = PVM_Matrix * vec4(posAttr, 1.0);
}
