// A form project's container read into its decoded blocks, and kept for the
// process by the bytes of its image.
#include "app/windows/document/project_container_blocks.h"

#include <gtest/gtest.h>

#include <string>

#include "shared/document_container.h"

namespace app {
namespace {

// Makes a container of two blocks with fixed identifiers, so tests vary only the contents. The
// bytes returned are a copy of the image and outlive the container, which is destroyed on return.
QByteArray ImageOf(const std::string& first, const std::string& second) {
  const std::unique_ptr<vaxo::TK3VFile> c = vaxo::TK3VFile::CreateInMemory();
  c->AddBlock(first, true, std::string(), true, "QRD");
  c->AddBlock(second, false, std::string(), true, "HTA");
  return QByteArray::fromStdString(c->Image());
}

TEST(ProjectContainerBlocks, EveryBlockDecodedWithItsIdentifier) {
  const std::string text(5000, 'x');
  const QByteArray image = ImageOf(text, "pomoc");
  // The view borrows the bytes of the image and does not own them, so the image has to stay alive
  // for the whole call.
  const TProjectContainerBlocks read =
      ReadProjectContainer(std::string_view(image.constData(), image.size()));
  EXPECT_FALSE(read.Broken);
  ASSERT_EQ(read.Blocks.size(), 2u);
  EXPECT_EQ(read.Blocks[0].Id, "QRD");
  EXPECT_EQ(read.Blocks[0].Data, text);
  EXPECT_FALSE(read.Blocks[0].Damaged);
  EXPECT_EQ(read.Blocks[1].Id, "HTA");
  EXPECT_EQ(read.Blocks[1].Data, "pomoc");
}

TEST(ProjectContainerBlocks, AnImageReadBeforeGivesTheBlocksKeptAndAnotherItsOwn) {
  const QByteArray image = ImageOf("definicja A", "pomoc A");
  const auto first = SharedProjectContainer(image);
  // Building a QByteArray from pointer and size copies the bytes to a new buffer. The same result
  // for it means the lookup goes by content, not by the buffer's address.
  const auto again = SharedProjectContainer(QByteArray(image.constData(), image.size()));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(again.get(), first.get());
  const auto other = SharedProjectContainer(ImageOf("definicja B", "pomoc B"));
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other.get(), first.get());
  ASSERT_EQ(other->Blocks.size(), 2u);
  EXPECT_EQ(other->Blocks[0].Data, "definicja B");
  // Reading a second image must leave the blocks of the first untouched while a caller still holds
  // them.
  EXPECT_EQ(first->Blocks[0].Data, "definicja A");
}

}  // namespace
}  // namespace app
