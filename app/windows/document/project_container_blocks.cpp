/*
 * Decodes the blocks of a project container and keeps the results in a cache keyed by the image's
 * bytes. SharedProjectContainer looks there first and calls ReadProjectContainer on a miss.
 * Callers share a pointer to constant blocks, which stay alive for them after the cache drops its
 * entry.
 */
#include "app/windows/document/project_container_blocks.h"

#include <QCache>
#include <mutex>

#include "shared/document_container.h"
#include "shared/exception.h"

namespace app {

TProjectContainerBlocks ReadProjectContainer(std::string_view Image) {
  const std::unique_ptr<vaxo::TK3VFile> container = vaxo::TK3VFile::CreateInMemory(Image, false);
  TProjectContainerBlocks read;
  for (container->First(); !container->Eof();) {
    TProjectContainerBlock block;
    // Cleared before each block, so that the code read afterwards speaks of this block alone.
    container->SetErr(0);
    try {
      block.Id = container->LoadBlock(block.Data);
    } catch (const vaxo::Exception&) {
      read.Broken = true;
      break;
    }
    block.Damaged = container->Err() != 0;
    read.Blocks.push_back(std::move(block));
  }
  return read;
}

std::shared_ptr<const TProjectContainerBlocks> SharedProjectContainer(const QByteArray& Image) {
  using TKept = std::shared_ptr<const TProjectContainerBlocks>;
  static std::mutex lock;
  static QCache<QByteArray, TKept> kept(64 * 1024 * 1024);
  {
    const std::lock_guard<std::mutex> hold(lock);
    if (const TKept* blocks = kept.object(Image)) return *blocks;
  }
  TKept blocks = std::make_shared<const TProjectContainerBlocks>(
      ReadProjectContainer(std::string_view(Image.constData(), Image.size())));
  // The mutex is free while decoding, so two threads may decode the same image; the later insert
  // replaces the earlier.
  qsizetype size = Image.size();
  for (const TProjectContainerBlock& b : blocks->Blocks)
    size += static_cast<qsizetype>(b.Data.size() + b.Id.size());
  const std::lock_guard<std::mutex> hold(lock);
  // The cache owns what it is handed, and drops it at once when it is
  // larger than all it may hold.
  kept.insert(Image, std::make_unique<TKept>(blocks).release(), size);
  return blocks;
}

}  // namespace app
