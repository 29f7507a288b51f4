/*
 * Prints one fixed line and exits with status 0.
 */
#include <cstdio>

int main()
{
    std::puts("Gradewise version 1.20");
    return 0;
}
