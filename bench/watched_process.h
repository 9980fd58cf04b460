#pragma once
// What both start-up watchers do with the program they start: start it,
// notice when it ends too soon, read its processor time and memory, print
// the sample, end it.

#include <sys/types.h>

#include <string>

[[noreturn]] void Fail(const std::string& why);

// Starts argv[0] with our environment, its stderr going to `standardError`
// unless that is -1.
pid_t Start(char** argv, int standardError = -1);

void FailIfEnded(pid_t pid);

// Processor time, in milliseconds, that every thread of `pid` has run.
double ProcessorMs(pid_t pid);

// Prints the sample as one line of JSON: the time to the window (map_ms),
// the processor time by then (cpu_ms) and the resident memory now.
void PrintSample(pid_t pid, double mapMs, double cpuMs);

void Stop(pid_t pid);
