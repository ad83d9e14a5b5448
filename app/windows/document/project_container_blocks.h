#pragma once
// The blocks of a form project's container, decoded. A project is opened
// with every return that has its form, and inflating its blocks again each
// time was a good part of reading a return: an image read before gives the
// blocks it gave then, kept for the process (the most recently used ones,
// up to a bound of their size).
#include <QByteArray>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct TProjectContainerBlock {
  std::string Id;
  std::string Data;  // decoded
  // Read with an error: what stands in Data may be cut or altered.
  bool Damaged = false;
};

struct TProjectContainerBlocks {
  std::vector<TProjectContainerBlock> Blocks;
  // A block behind these could not even be framed: the container ends.
  bool Broken = false;
};

// Reads the blocks of a container image.
TProjectContainerBlocks ReadProjectContainer(std::string_view Image);
// The same, kept for the process by the image's bytes.
std::shared_ptr<const TProjectContainerBlocks> SharedProjectContainer(const QByteArray& Image);

}  // namespace app
