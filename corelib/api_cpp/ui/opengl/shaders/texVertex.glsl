attribute highp vec3 posAttr;
attribute highp vec3 coordAttr;
uniform highp mat4 PVM_Matrix;
varying highp vec3 coord;
void main()
{
    coord = coordAttr;
    gl_Position = PVM_Matrix * vec4(posAttr, 1.0);
}
