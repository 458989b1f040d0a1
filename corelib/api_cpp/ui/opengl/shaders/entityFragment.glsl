#ifdef GL_ES
precision mediump float;
#endif
uniform vec4 colAttr;
uniform float IsOpenLight;
varying vec4 vAmbient;
varying vec4 vDiffuse;
varying vec4 vSpecular;
void main()
{
    if (IsOpenLight > 0.5)
        gl_FragColor = colAttr * vDiffuse + colAttr * vAmbient + colAttr * vSpecular;
    else
        gl_FragColor = colAttr;
}
