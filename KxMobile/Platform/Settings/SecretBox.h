#pragma once

#include <filesystem>
#include <string>

namespace KxMobile
{

/// Encrypts short secrets for storage, with a random key in a file that only its owner can read.
class SecretBox
{
public:
    explicit SecretBox(const std::filesystem::path& keyFile);

    /// The text to store for a secret. Replaces a missing or damaged key. Empty for an empty secret, and when no key
    /// can be kept.
    [[nodiscard]] std::string Seal(const std::string& secret) const;

    /// The secret, or the empty text when the key or the stored text is missing or damaged.
    [[nodiscard]] std::string Open(const std::string& sealed) const;

private:
    std::filesystem::path m_keyFile;
};

} // namespace KxMobile
