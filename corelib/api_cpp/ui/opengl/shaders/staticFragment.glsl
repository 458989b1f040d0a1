#ifdef GL_ES
precision mediump float;
#endif
uniform vec4 colAttr;
void main()
{
    gl_FragColor = colAttr;
}
