/*
 * Finds a version resource in a file's raw bytes and looks up values in it by path. No tree is
 * built: a node is parsed into offsets when the walk reaches it, and siblings are visited one
 * after another. The same check of the root decides whether a match in a file is a real block and
 * whether a block can be queried. A node must fit inside its parent, so a damaged length ends the
 * search without a result.
 */
#include "app/framework/version/version_resource.h"

#include <QFile>
#include <algorithm>
#include <functional>

namespace app {
namespace {

// Offsets count from the start of the bytes given to ReadNode, not from the block. ReadNode
// ensures valueStart <= valueEnd <= childrenStart <= end.
struct TNode {
  std::size_t start = 0;
  std::size_t end = 0;  // start + length
  std::uint16_t valueLength = 0;
  std::uint16_t type = 0;
  QString key;
  std::size_t valueStart = 0;
  std::size_t valueEnd = 0;
  std::size_t childrenStart = 0;
};

std::uint16_t Get16(QByteArrayView bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

// Alignment counts from `base` because a block in a file may start at any offset: offset 45 with
// base 6 gives 46.
std::size_t Aligned(std::size_t offset, std::size_t base) {
  return base + ((offset - base + 3) & ~std::size_t{3});
}

// Reads the node at `start`; `base` is where the block starts (alignment
// counts from there) and `limit` where the enclosing node ends.
std::optional<TNode> ReadNode(QByteArrayView bytes, std::size_t base, std::size_t start,
                              std::size_t limit) {
  if (start + 6 > limit) return std::nullopt;
  TNode node;
  node.start = start;
  const std::size_t length = Get16(bytes, start);
  node.valueLength = Get16(bytes, start + 2);
  node.type = Get16(bytes, start + 4);
  // A length under 6 cannot hold the header; refusing it also keeps the loop in FindChild moving
  // forward.
  if (length < 6 || start + length > limit) return std::nullopt;
  node.end = start + length;
  std::size_t at = start + 6;
  for (;;) {
    if (at + 2 > node.end) return std::nullopt;
    const char16_t c = static_cast<char16_t>(Get16(bytes, at));
    at += 2;
    if (c == 0) break;
    node.key.append(QChar(c));
  }
  node.valueStart = std::min(Aligned(at, base), node.end);
  // Type 1 values are counted in UTF-16 units, others in bytes: a length of 3 means 6 bytes, two
  // letters and the zero.
  const std::size_t valueBytes =
      node.type == 1 ? std::size_t{node.valueLength} * 2 : std::size_t{node.valueLength};
  node.valueEnd = std::min(node.valueStart + valueBytes, node.end);
  node.childrenStart = std::min(Aligned(node.valueEnd, base), node.end);
  return node;
}

std::optional<TNode> FindChild(QByteArrayView bytes, std::size_t base, const TNode& parent,
                               const QString& key) {
  std::size_t at = parent.childrenStart;
  while (at < parent.end) {
    const auto child = ReadNode(bytes, base, at, parent.end);
    if (!child) return std::nullopt;
    if (child->key.compare(key, Qt::CaseInsensitive) == 0) return child;
    // A node's length leaves out the padding after it, so the next sibling starts at the next
    // aligned offset.
    at = Aligned(child->end, base);
  }
  return std::nullopt;
}

std::optional<TNode> RootAt(QByteArrayView bytes, std::size_t offset) {
  if (offset + 6 > static_cast<std::size_t>(bytes.size())) return std::nullopt;
  const auto root = ReadNode(bytes, offset, offset, static_cast<std::size_t>(bytes.size()));
  if (!root || root->key != QLatin1String("VS_VERSION_INFO")) return std::nullopt;
  // A root without fixed information is accepted. Otherwise the value must be 52 bytes, not cut
  // short by the node's end, and begin with the signature.
  if (root->valueLength != 0) {
    if (root->valueLength != kFixedFileInfoSize ||
        root->valueEnd - root->valueStart != kFixedFileInfoSize)
      return std::nullopt;
    const std::uint32_t signature =
        Get16(bytes, root->valueStart) | (std::uint32_t{Get16(bytes, root->valueStart + 2)} << 16);
    if (signature != TVSFixedFileInfo::kSignature) return std::nullopt;
  }
  return root;
}

std::optional<TNode> FindPath(QByteArrayView bytes, const QString& path) {
  auto node = RootAt(bytes, 0);
  if (!node) return std::nullopt;
  // The path "\" splits into no parts, so the root itself is the result.
  for (const QString& part : path.split(u'\\', Qt::SkipEmptyParts)) {
    node = FindChild(bytes, 0, *node, part);
    if (!node) return std::nullopt;
  }
  return node;
}

}  // namespace

std::optional<QByteArray> QueryVersionValue(const QByteArray& block, const QString& path) {
  const auto node = FindPath(block, path);
  // An empty value counts as absent here, while QueryVersionString gives empty text for it.
  if (!node || node->valueEnd <= node->valueStart) return std::nullopt;
  return block.mid(static_cast<qsizetype>(node->valueStart),
                   static_cast<qsizetype>(node->valueEnd - node->valueStart));
}

std::optional<QString> QueryVersionString(const QByteArray& block, const QString& path) {
  const auto node = FindPath(block, path);
  if (!node) return std::nullopt;
  QString text;
  // Writers differ in what they count as the value's length: the text runs
  // to its terminating zero within the node.
  for (std::size_t at = node->valueStart; at + 2 <= node->end; at += 2) {
    const char16_t c = static_cast<char16_t>(Get16(block, at));
    if (c == 0) break;
    text.append(QChar(c));
  }
  return text;
}

bool IsVersionResource(const QByteArray& block) { return RootAt(block, 0).has_value(); }

std::size_t VersionResourceLengthAt(QByteArrayView bytes, std::size_t offset) {
  const auto root = RootAt(bytes, offset);
  return root ? root->end - root->start : 0;
}

QByteArray ReadVersionResource(const QString& fileName) {
  QFile file(fileName);
  if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() <= 0) return {};
  const qint64 size = file.size();
  uchar* mapped = file.map(0, size);
  QByteArray copy;
  // When mapping fails the whole file is read instead; `copy` must then live as long as the view
  // `bytes`.
  if (mapped == nullptr) {
    copy = file.readAll();
    if (copy.isEmpty()) return {};
  }
  const QByteArrayView bytes = mapped != nullptr
                                   ? QByteArrayView(reinterpret_cast<const char*>(mapped), size)
                                   : QByteArrayView(copy);
  // The block is found by its key, which follows the node's three words.
  static constexpr char16_t kKey[] = u"VS_VERSION_INFO";
  // The string view stops before the terminating zero, so the needle is 15 characters in 30 bytes,
  // low byte first.
  std::vector<char> needle;
  for (char16_t c : std::u16string_view(kKey)) {
    needle.push_back(static_cast<char>(c & 0xFF));
    needle.push_back(static_cast<char>(c >> 8));
  }
  const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());
  const char* from = bytes.data();
  const char* const end = bytes.data() + bytes.size();
  QByteArray block;
  while (from < end) {
    const char* hit = std::search(from, end, searcher);
    if (hit == end) break;
    const std::size_t offset = static_cast<std::size_t>(hit - bytes.data());
    // The key's text can also occur in a file as plain data, so a hit counts only if a sound root
    // starts 6 bytes before it.
    if (offset >= 6) {
      const std::size_t length = VersionResourceLengthAt(bytes, offset - 6);
      if (length != 0) {
        block = QByteArray(bytes.data() + offset - 6, static_cast<qsizetype>(length));
        break;
      }
    }
    from = hit + 1;
  }
  // `block` holds its own copy of the bytes, so the mapping can be released before it is returned.
  if (mapped != nullptr) file.unmap(mapped);
  return block;
}

}  // namespace app
