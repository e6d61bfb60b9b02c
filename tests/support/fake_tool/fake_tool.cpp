// A stand-in for an outside program. It reads its behaviour from a script file
// next to it (its own path + ".script") or from the file named by
// FAKE_TOOL_SCRIPT, one instruction per line:
//   out <text>      a line on standard output (CR LF ended)
//   raw <text>      text on standard output without a line end
//   err <text>      a line on standard error
//   sleep <ms>      waits
//   touch <path>    creates an empty file (relative to the working folder)
//   copyarg <n> <path>  copies the file named by argument n to path
//   args            each argument on its own line on standard output
//   writearg <n>    writes the file named by argument n (as an archive tool
//                   would), holding every argument after it, one a line
//   exit <code>     ends with that code (default 0)
// Each run appends to its own path + ".log" (or FAKE_TOOL_LOG): one line
// "cwd=<folder>" and one line "arg=<argument>" per argument, then "end".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const std::string self = fs::absolute(argv[0]).string();
    const char* scriptEnv = std::getenv("FAKE_TOOL_SCRIPT");
    const char* logEnv = std::getenv("FAKE_TOOL_LOG");
    const std::string scriptPath = scriptEnv ? scriptEnv : self + ".script";
    const std::string logPath = logEnv ? logEnv : self + ".log";
    {
        std::ofstream log(logPath, std::ios::app);
        log << "cwd=" << fs::current_path().string() << "\n";
        for (int i = 1; i < argc; ++i)
            log << "arg=" << argv[i] << "\n";
        log << "end\n";
    }
    std::ifstream script(scriptPath);
    std::string line;
    int code = 0;
    while (std::getline(script, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto blank = line.find(' ');
        const std::string word = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (word == "out") {
            std::cout << rest << "\r\n" << std::flush;
        } else if (word == "raw") {
            std::cout << rest << std::flush;
        } else if (word == "err") {
            std::cerr << rest << "\r\n" << std::flush;
        } else if (word == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(rest.c_str())));
        } else if (word == "touch") {
            std::ofstream(rest, std::ios::app);
        } else if (word == "copyarg") {
            const auto b2 = rest.find(' ');
            const int n = std::atoi(rest.substr(0, b2).c_str());
            if (n > 0 && n < argc && b2 != std::string::npos)
                fs::copy_file(argv[n], rest.substr(b2 + 1), fs::copy_options::overwrite_existing);
        } else if (word == "args") {
            for (int i = 1; i < argc; ++i)
                std::cout << argv[i] << "\r\n";
            std::cout << std::flush;
        } else if (word == "writearg") {
            const int n = std::atoi(rest.c_str());
            if (n > 0 && n < argc) {
                std::ofstream out(argv[n], std::ios::binary | std::ios::trunc);
                for (int i = n + 1; i < argc; ++i)
                    out << argv[i] << "\n";
            }
        } else if (word == "exit") {
            code = std::atoi(rest.c_str());
        }
    }
    return code;
}
