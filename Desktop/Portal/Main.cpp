/*
 * Starts the portal from the command line and keeps it running until SIGINT or SIGTERM.
 * ReadOptions turns the arguments into settings, and Serve builds the server from them, prints its
 * ports and waits. Errors thrown on the way end in main, which prints the message and returns 1.
 */
#include "Desktop/Portal/Server.h"

#include <charconv>
#include <csignal>
#include <fstream>
#include <iostream>

namespace
{

constexpr const char* USAGE = "Usage: starvellium-portal --settings FILE [--seed N] [--art DIR] [--log FILE]\n"
                              "Runs the local portal until it is interrupted or terminated.\n"
                              "It logs what it refuses or closes to standard error, or to the --log file, which\n"
                              "each start begins afresh.\n";

std::uint32_t ParseSeed(const std::string& text)
{
    std::uint32_t seed = 0;
    const char* end = text.data() + text.size();
    // Checking the end pointer refuses trailing text: "12x" parses as 12 but stops at the x. An
    // empty text, a minus sign or 4294967296 sets the error code instead.
    if (const auto result = std::from_chars(text.data(), end, seed); result.ec != std::errc() || result.ptr != end)
    {
        throw std::runtime_error("The seed must be a number from 0 to 4294967295.");
    }
    return seed;
}

Portal::Settings ReadOptions(const std::vector<std::string>& arguments)
{
    std::map<std::string, std::string> options;
    // Options come in pairs of name and value. If one is given twice, the later value wins.
    for (std::size_t i = 0; i < arguments.size(); i += 2)
    {
        const std::string& name = arguments[i];
        if (name != "--settings" && name != "--seed" && name != "--art" && name != "--log")
        {
            throw std::runtime_error("The portal has no option " + name + "; see --help.");
        }
        if (i + 1 == arguments.size())
        {
            throw std::runtime_error("The option " + name + " needs a value.");
        }
        options[name] = arguments[i + 1];
    }
    if (!options.contains("--settings"))
    {
        throw std::runtime_error("The portal needs --settings FILE; see --help.");
    }

    // The file is loaded first, so that the options below override what it says.
    Portal::Settings settings = Portal::Settings::Load(options["--settings"]);
    if (options.contains("--seed"))
    {
        settings.seed = ParseSeed(options["--seed"]);
    }
    if (options.contains("--art"))
    {
        settings.artFolder = options["--art"];
    }
    if (options.contains("--log"))
    {
        const std::string& file = options["--log"];
        // Shared because the sink is stored as a copyable function and a stream cannot be copied;
        // the lambda keeps the file open as long as the sink lives.
        auto log = std::make_shared<std::ofstream>(file, std::ios::trunc);
        if (!*log)
        {
            throw std::runtime_error("The portal cannot write its log " + file + ".");
        }
        // Flushed line by line, so that the file tells what has happened while the portal still runs.
        settings.logSink = [log](const std::string& line) { *log << line << std::endl; };
    }
    return settings;
}

void Serve(Portal::Settings settings)
{
    // Blocked before the portal's thread starts, so that only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Portal::Server server(std::move(settings));
    const Portal::Ports& ports = server.GetPorts();
    // Printed once the server is built and its ports are known, and flushed at once for a program
    // that waits for this line.
    std::cout << "Portal ready: account=" << ports.account << " verify=" << ports.verify << " verify2=" << ports.verify2
              << " web=" << ports.web << std::endl;

    int received = 0;
    // Either signal ends the wait; the server is then destroyed as the function returns, and the
    // portal exits with 0.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help is recognised only as the first argument; in the place of a later option name it is
    // refused as unknown.
    if (!arguments.empty() && arguments.front() == "--help")
    {
        std::cout << USAGE;
        return 0;
    }
    try
    {
        Serve(ReadOptions(arguments));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
