/*
 * Seals a secret with libsodium's secretbox and writes the result as hexadecimal text. The bytes
 * behind that text are the nonce, then the authentication tag with the encrypted secret, so Open
 * finds all it needs in the text except the key. Both directions read the key from its file on
 * each call, and only Seal may create one.
 */
#include "KxMobile/Platform/Settings/SecretBox.h"

#include "Engine/Services/Files.h"

#include <sodium.h>

#include <optional>
#include <vector>

namespace KxMobile
{
namespace
{

using Bytes = std::vector<unsigned char>;

constexpr std::size_t NONCE_SIZE = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag make 40, so an 8-byte secret becomes 48 bytes, or 96 hexadecimal
// digits.
constexpr std::size_t OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

std::optional<Bytes> ReadKey(const std::filesystem::path& file)
{
    const auto key = Engine::Files::read(file);
    if (!key || key->size() != crypto_secretbox_KEYBYTES)
        return std::nullopt;
    return Bytes(key->begin(), key->end());
}

// A new key is returned only once it is on disk; otherwise a text could be sealed that nobody can
// open later. Replacing a key makes everything sealed with the old one unreadable.
std::optional<Bytes> ReadOrMakeKey(const std::filesystem::path& file)
{
    if (auto key = ReadKey(file))
        return key;
    Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    if (!Engine::Files::writeAtomically(file, std::string(key.begin(), key.end())))
        return std::nullopt;
    return key;
}

} // namespace

SecretBox::SecretBox(const std::filesystem::path& keyFile) : m_keyFile(std::filesystem::absolute(keyFile)) {}

std::string SecretBox::Seal(const std::string& secret) const
{
    if (secret.empty() || sodium_init() < 0)
        return {};
    const auto key = ReadOrMakeKey(m_keyFile);
    if (!key)
        return {};

    const Bytes plain(secret.begin(), secret.end());
    Bytes box(OVERHEAD + plain.size());
    // A nonce must not repeat under one key, so each call draws a new one, and equal secrets give
    // different texts.
    randombytes_buf(box.data(), NONCE_SIZE);
    crypto_secretbox_easy(box.data() + NONCE_SIZE, plain.data(), plain.size(), box.data(), key->data());

    std::vector<char> hex(box.size() * 2 + 1);
    return sodium_bin2hex(hex.data(), hex.size(), box.data(), box.size());
}

std::string SecretBox::Open(const std::string& sealed) const
{
    Bytes box(sealed.size() / 2);
    // The size check comes first because the subtraction below would wrap around on a shorter box.
    // Text of odd length or with other characters fails in sodium_hex2bin.
    if (box.size() <= OVERHEAD || sodium_init() < 0 ||
        sodium_hex2bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, nullptr, nullptr) != 0)
        return {};

    // Never makes a key here: a new one could not open an existing text.
    const auto key = ReadKey(m_keyFile);
    Bytes plain(box.size() - OVERHEAD);
    if (!key || crypto_secretbox_open_easy(plain.data(), box.data() + NONCE_SIZE, box.size() - NONCE_SIZE, box.data(),
                                           key->data()) != 0)
        return {};
    return {plain.begin(), plain.end()};
}

} // namespace KxMobile
