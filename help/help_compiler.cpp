// gradewise-helpc: compiles help topic sources into the program's help file.
//
//   gradewise-helpc -o pelta.hlp topics1.txt topics2.txt ...
//
// Every problem is reported as "file:line: what" on standard error; then nothing is
// written and the exit status is 1 (2 for bad usage or a file that cannot be read or
// written).

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tv/help_source.h"

int main(int argc, char** argv)
{
    std::string output;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc)
            output = argv[++i];
        else
            inputs.push_back(arg);
    }
    if (output.empty() || inputs.empty()) {
        std::cerr << "usage: gradewise-helpc -o OUTPUT.hlp SOURCE.txt...\n";
        return 2;
    }
    tv::HelpSourceCompiler compiler;
    for (const std::string& name : inputs) {
        std::ifstream in(name, std::ios::binary);
        if (!in) {
            std::cerr << name << ": cannot be read\n";
            return 2;
        }
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        compiler.addSource(text, name);
    }
    const auto file = compiler.finish();
    for (const std::string& message : compiler.errors())
        std::cerr << message << '\n';
    if (!file) return 1;
    // Written beside the target and renamed, so that a failed build leaves no half file.
    const std::string partial = output + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const std::string bytes = file->encode();
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::cerr << partial << ": cannot be written\n";
            std::remove(partial.c_str());
            return 2;
        }
    }
    if (std::rename(partial.c_str(), output.c_str()) != 0) {
        std::cerr << output << ": cannot be written\n";
        std::remove(partial.c_str());
        return 2;
    }
    return 0;
}
