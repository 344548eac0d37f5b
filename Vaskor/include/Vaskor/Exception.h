#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace Vaskor
{

/// The one exception type of the libraries. Throw it with VASKOR_THROW or VASKOR_CHECK.
class Exception : public std::exception
{
public:
    static constexpr const char* INVALID_ARGUMENT = "Invalid argument";
    static constexpr const char* INVALID_OPERATION = "Invalid operation";
    static constexpr const char* NOT_IMPLEMENTED = "Not implemented";
    static constexpr const char* READ_OUT_OF_RANGE = "Read out of range";

    using CreateHook = void (*)(const Exception&);

    Exception(unsigned line, const char* file, const char* function, std::string message);

    [[nodiscard]] const char* what() const noexcept override { return m_what.c_str(); }
    [[nodiscard]] std::uint32_t GetLine() const { return m_line; }
    [[nodiscard]] const std::string& GetFile() const { return m_file; }
    [[nodiscard]] const std::string& GetFunction() const { return m_function; }
    [[nodiscard]] const std::string& GetMessage() const { return m_message; }

    /// Has a function shown every exception as it is made, and returns the function it replaces.
    static CreateHook SetCreateHook(CreateHook hook);

private:
    std::uint32_t m_line;
    std::string m_file;
    std::string m_function;
    std::string m_message;
    std::string m_what;
};

} // namespace Vaskor

#define VASKOR_THROW(message) throw ::Vaskor::Exception(__LINE__, __FILE_NAME__, __func__, (message))

/// Throws 'Check failed "condition"' unless the condition holds.
#define VASKOR_CHECK(condition) ((condition) ? void() : VASKOR_THROW("Check failed \"" #condition "\""))
