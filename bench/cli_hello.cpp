// SPDX-License-Identifier: MIT
// The floor for one command-line call: a plain C++ program that prints one
// line with the standard library's streams.
#include <iostream>

int main()
{
    std::cout << "{\"payoffs\":[10,20,0,0,10,19,15]}\n";
    return 0;
}
