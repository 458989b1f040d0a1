attribute highp vec3 posAttr;
attribute highp vec3 normal;
uniform highp mat4 PVM_Matrix;
uniform highp mat3 NormalMatrix;
uniform highp float IsOpenLight;
uniform highp float luminance;
uniform highp float diffuse;
uniform highp float specular;
uniform highp float shininess;
uniform highp vec3 lightDirection;
uniform highp vec3 uCamera;
varying highp vec4 vAmbient;
varying highp vec4 vDiffuse;
varying highp vec4 vSpecular;
void main()
{
    gl_Position = PVM_Matrix * vec4(posAttr, 1.0);
    vAmbient = vec4(0.0);
    vDiffuse = vec4(0.0);
    vSpecular = vec4(0.0);
    if (IsOpenLight > 0.5) {
        // The normal is carried as a second point so that it follows the normal matrix.
        vec3 p = NormalMatrix * posAttr;
        vec3 n = normalize(NormalMatrix * (posAttr + normal) - p);
        vec3 l = normalize(lightDirection - p);
        vec3 e = normalize(uCamera - p);
        vec3 h = normalize(l + e);
        vAmbient = vec4(luminance, luminance, luminance, 1.0);
        vDiffuse = vec4(diffuse, diffuse, diffuse, 1.0) * max(0.0, dot(n, l));
        vSpecular = vec4(specular, specular, specular, 1.0) * max(0.0, pow(max(dot(n, h), 0.0), shininess));
    }
}
