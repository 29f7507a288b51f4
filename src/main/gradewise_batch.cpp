/*
 * Passes the words after the program name to runBatch, whose result becomes the exit status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "batch/batch_clock.h"
#include "batch/batch_main.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    return gw::batch::runBatch(words, stdout, stderr, gw::batch::sourceDateEpochOfThisRun());
}
