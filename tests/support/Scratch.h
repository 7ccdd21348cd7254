#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace zumbalo::test {

/// A folder on the real disk that lasts as long as this object, and a shell that runs in it.
class Scratch {
public:
  struct Outcome {
    int status;  ///< The exit code, or -1 after a signal.
    std::string out;
    std::string err;
  };

  Scratch() {
    std::string pattern = std::filesystem::temp_directory_path() / "zumbalo-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error{"could not make " + pattern};
    path = pattern;
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::string read(const std::string& name) const {
    return (std::ostringstream{} << std::ifstream{path / name, std::ios::binary}.rdbuf()).str();
  }
  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream{path / name, std::ios::binary} << bytes;
  }

  Outcome run(const std::string& command, std::string_view input = {}) const {
    write("stdin", input);
    const int result = std::system(("cd '" + path.string() + "' && (" + command + ") <stdin >stdout 2>stderr").c_str());
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, read("stdout"), read("stderr")};
  }

  std::filesystem::path path;
};

}  // namespace zumbalo::test
