// quorel-cli: the editing engine from the command line.
#include <iostream>

#include "commands.h"

int main(int argc, char** argv) {
  // Nothing here writes through C's stdio: the streams need not keep in step with it, which
  // makes long listings (a check of a large page, grep over a site) much quicker to write.
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  quorel::cli::EndsAfterCommand = true;
  return quorel::cli::Run(args, std::cout, std::cerr);
}
