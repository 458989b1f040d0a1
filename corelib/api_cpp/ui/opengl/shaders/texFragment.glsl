#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D tex;
varying highp vec3 coord;
void main()
{
    gl_FragColor = texture2D(tex, coord.xy);
}
