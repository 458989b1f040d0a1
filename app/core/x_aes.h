// AES routines of the program: fixed-key text encoding and identity-keyed block encryption.
#pragma once
#include <QByteArray>
#include <QString>

namespace qav::core {

// EnCode/DeCode protect short texts (state-file values, the cloud server key) with a fixed key, so
// that files written by any earlier run still read. Encrypt/Decrypt protect the input history with a
// key derived from the computer's identity, so that the file reads only where it was written.
class XAes
{
public:
    // AES-128-CBC of the UTF-8 bytes (up to the first zero byte), zero-filled to whole 48-byte
    // blocks (at least one), in standard Base64: up to 48 bytes always 64 characters.
    static QString EnCode(const QString& text);
    // The inverse; "" for the empty text and for anything that is not whole 48-byte blocks.
    static QString DeCode(const QString& text);
    // AES-ECB of the UTF-8 bytes with PKCS#7 padding, in standard Base64; keyed by the application's
    // client identity. "" for the empty text or a key that is not 16, 24 or 32 bytes.
    static QString Encrypt(const QString& text);
    static QString Decrypt(const QString& text);
    // The same with the identity given.
    static QString Encrypt(const QString& text, const QString& identity);
    static QString Decrypt(const QString& text, const QString& identity);
    // The block key: the identity's text read as hexadecimal digits, zero bytes up to 16 bytes.
    static QByteArray GetBlockKey(const QString& identity);

    static constexpr int TEXT_BLOCK_BYTES = 48;
};

} // namespace qav::core
