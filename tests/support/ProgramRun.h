#pragma once

// Runs a program to its end as a child process, with its arguments and a changed environment,
// and keeps what it wrote: stdout alone, and stdout with stderr in the order written.

#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct ProgramOutcome {
  int status = -1;     // exit status; -1 when it did not exit normally
  std::string output;  // stdout and stderr together
  std::string out;     // stdout alone
};

// `changes` sets variables; an empty value removes the variable. Waits for the program's end.
ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::map<std::string, std::string>& changes);

}  // namespace testsupport
