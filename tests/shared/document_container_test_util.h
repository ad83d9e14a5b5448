/*
 * Connects the container tests to real files and plain vectors. A TempFolder gives a test a
 * directory that lives as long as the object, ToList and FromList carry lines into and out of a
 * TStringList, and ReadAllBlocks turns a reading that throws into a value holding the error and
 * the blocks read before it.
 */
#pragma once
// Helpers of the document-container tests: temporary folders, whole-file
// reads and writes, and reading every block of an image with the outcome.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "shared/document_container.h"
#include "shared/exception.h"

namespace vaxo_test {

class TempFolder {
 public:
  // Needs a running test, whose names and the process id form the path. Two objects in one test
  // would share that path, and the second would delete the first one's files.
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("vaxo_k3v_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // Owner rights are added first so that a protected folder can still be emptied; the error_code
  // overloads keep failures from throwing out of the destructor.
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // The order is whatever the file system gives, so sort before comparing several names.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_))
      names.push_back(e.path().filename().string());
    return names;
  }

 private:
  std::filesystem::path path_;
};

using Lines = std::vector<std::string>;

inline vaxo::TStringList ToList(const Lines& lines) {
  vaxo::TStringList list;
  list.AddStrings(lines);
  return list;
}

inline Lines FromList(const vaxo::TStringList& list) {
  Lines lines;
  for (int n = 0; n < list.Count(); ++n) lines.push_back(list[n]);
  return lines;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Block {
  std::string id;
  std::string data;
  std::int32_t err = 0;
};

// Every block from the first, or the failure that stopped the reading.
struct Outcome {
  std::vector<Block> blocks;
  std::int32_t err = 0;  // raised code, 0 when the reading went to the end
  std::string message;
};

// A block is stored only after LoadBlock returns, so the one that failed is not among the blocks.
inline Outcome ReadAllBlocks(vaxo::TK3VFile& file) {
  Outcome out;
  try {
    file.First();
    while (!file.Eof()) {
      Block b;
      b.id = file.LoadBlock(b.data);
      b.err = file.Err();
      out.blocks.push_back(std::move(b));
    }
  } catch (const vaxo::Exception& e) {
    out.err = file.Err();
    out.message = e.Message();
  }
  return out;
}

}  // namespace vaxo_test
