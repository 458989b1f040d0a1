// AES routines of the program: fixed-key text encoding and identity-keyed block encryption.
#include "core/x_aes.h"
#include "api_cpp/other/x_log.h"
#include "x_application.h"
#include <openssl/evp.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace qav::core {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The fixed key and vector of the text routines, built in local memory at run time. They never
// change: files written by earlier runs must still read.
QByteArray TextKey()
{
    const unsigned char bytes[16] = {0x51, 0x61, 0x76, 0x2d, 0x74, 0x6f, 0x62, 0x76,
                                     0x65, 0x6d, 0x2d, 0x6b, 0x65, 0x79, 0x31, 0x36};
    return QByteArray(reinterpret_cast<const char*>(bytes), 16);
}

QByteArray TextVector()
{
    const unsigned char bytes[16] = {0x17, 0x2a, 0x3c, 0x4e, 0x50, 0x61, 0x73, 0x85,
                                     0x97, 0xa9, 0xbb, 0xcd, 0xdf, 0xe1, 0xf3, 0x05};
    return QByteArray(reinterpret_cast<const char*>(bytes), 16);
}

// Runs the cipher without padding over `input` (a whole number of blocks); false when OpenSSL fails.
bool Run(const EVP_CIPHER* cipher, bool encrypt, const QByteArray& key, const QByteArray& iv,
         const QByteArray& input, QByteArray& output)
{
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        return false;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = iv.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(iv.constData());
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1)
        return false;
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    output.resize(input.size() + 16);
    int written = 0;
    int last = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.constData()),
                         input.size()) != 1
        || EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        return false;
    output.resize(written + last);
    return true;
}

const EVP_CIPHER* EcbCipher(int keyBytes)
{
    switch (keyBytes) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: return nullptr;
    }
}

[[noreturn]] void Fail(const char* line)
{
    std::fputs(line, stderr);
    std::exit(-1);
}

} // namespace

QString XAes::EnCode(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const int blocks = qMax(1, (bytes.size() + TEXT_BLOCK_BYTES - 1) / TEXT_BLOCK_BYTES);
    bytes.append(QByteArray(blocks * TEXT_BLOCK_BYTES - bytes.size(), '\0'));
    QByteArray cipher;
    if (!Run(EVP_aes_128_cbc(), true, TextKey(), TextVector(), bytes, cipher))
        Fail("Unable to set encryption key in AES\n");
    return QString::fromLatin1(cipher.toBase64());
}

QString XAes::DeCode(const QString& text)
{
    if (text.isEmpty())
        return QString();
    const QByteArray cipher = QByteArray::fromBase64(text.toUtf8());
    if (cipher.isEmpty() || cipher.size() % TEXT_BLOCK_BYTES != 0)
        return QString();
    QByteArray plain;
    if (!Run(EVP_aes_128_cbc(), false, TextKey(), TextVector(), cipher, plain))
        Fail("Unable to set decryption key in AES\n");
    const int zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    return QString::fromUtf8(plain);
}

QByteArray XAes::GetBlockKey(const QString& identity)
{
    QByteArray key = QByteArray::fromHex(identity.toUtf8());
    if (key.size() < 16)
        key.append(QByteArray(16 - key.size(), '\0'));
    return key;
}

QString XAes::Encrypt(const QString& text)
{
    return Encrypt(text, qav::X_APPLICATION.clientIdentity);
}

QString XAes::Decrypt(const QString& text)
{
    return Decrypt(text, qav::X_APPLICATION.clientIdentity);
}

QString XAes::Encrypt(const QString& text, const QString& identity)
{
    const QByteArray key = GetBlockKey(identity);
    const EVP_CIPHER* cipher = EcbCipher(key.size());
    if (!cipher || text.isEmpty())
        return QString();
    QByteArray bytes = text.toUtf8();
    const int pad = 16 - bytes.size() % 16;
    bytes.append(QByteArray(pad, char(pad)));
    QByteArray encrypted;
    if (!Run(cipher, true, key, QByteArray(), bytes, encrypted))
        return QString();
    return QString::fromLatin1(encrypted.toBase64());
}

QString XAes::Decrypt(const QString& text, const QString& identity)
{
    const QByteArray key = GetBlockKey(identity);
    const EVP_CIPHER* cipher = EcbCipher(key.size());
    if (!cipher)
        return QString();
    const QByteArray encrypted = QByteArray::fromBase64(text.toUtf8());
    if (encrypted.isEmpty() || encrypted.size() % 16 != 0)
        return QString();
    QByteArray plain;
    if (!Run(cipher, false, key, QByteArray(), encrypted, plain))
        return QString();
    const int pad = static_cast<unsigned char>(plain.back());
    if (pad > plain.size())
        return QString();
    plain.chop(pad);
    return QString::fromUtf8(plain);
}

} // namespace qav::core
