#pragma once
// A small object model of an HTML document: a tree of tags and their
// attributes rendered as text. It only writes HTML; values and texts are
// written as given (texts may carry markup), except that "<<" in a text
// becomes "&lt;&lt;" so a pager's "<<Poprzednia" is not taken for a tag.
//
// A tag may stand under several parents; it lives as long as its last
// holder (shared ownership). An attribute belongs to one tag.
#include <QString>
#include <memory>
#include <variant>
#include <vector>

namespace app {

class TOrvexHTMLAttribute {
 public:
  virtual ~TOrvexHTMLAttribute() = default;
  // Equal when of the same class and with the same value.
  virtual bool CompareTo(const TOrvexHTMLAttribute& other) const = 0;
  // name="value"
  virtual QString GetText() const = 0;
  virtual bool Global() const { return false; }
};

class TOrvexHTMLIntegerAttribute : public TOrvexHTMLAttribute {
 public:
  explicit TOrvexHTMLIntegerAttribute(int value) : FAttr(value) {}
  bool CompareTo(const TOrvexHTMLAttribute& other) const override;
  QString GetText() const override;

 protected:
  virtual QString Name() const = 0;
  virtual QString Value() const { return QString::number(FAttr); }
  int FAttr;
};

class TOrvexHTMLStringAttribute : public TOrvexHTMLAttribute {
 public:
  explicit TOrvexHTMLStringAttribute(QString value) : FAttr(std::move(value)) {}
  bool CompareTo(const TOrvexHTMLAttribute& other) const override;
  QString GetText() const override;

 protected:
  virtual QString Name() const = 0;
  QString FAttr;
};

// Colours are 0xRRGGBB and are written "#RRGGBB".
class THTMLFontColor : public TOrvexHTMLIntegerAttribute {
 public:
  using TOrvexHTMLIntegerAttribute::TOrvexHTMLIntegerAttribute;
  bool Global() const override { return true; }

 protected:
  QString Name() const override { return QStringLiteral("color"); }
  QString Value() const override;
};
class THTMLBgColor : public THTMLFontColor {
 public:
  using THTMLFontColor::THTMLFontColor;

 protected:
  QString Name() const override { return QStringLiteral("bgcolor"); }
};

#define VAXO_HTML_ATTRIBUTE(Class, Base, AttrName)                     \
  class Class : public Base {                                          \
   public:                                                             \
    using Base::Base;                                                  \
                                                                       \
   protected:                                                          \
    QString Name() const override { return QStringLiteral(AttrName); } \
  };
VAXO_HTML_ATTRIBUTE(THTMLBorder, TOrvexHTMLIntegerAttribute, "border")
VAXO_HTML_ATTRIBUTE(THTMLCellSpacing, TOrvexHTMLIntegerAttribute, "cellspacing")
VAXO_HTML_ATTRIBUTE(THTMLCellPadding, TOrvexHTMLIntegerAttribute, "cellpadding")
VAXO_HTML_ATTRIBUTE(THTMLWidth, TOrvexHTMLIntegerAttribute, "width")
VAXO_HTML_ATTRIBUTE(THTMLHeight, TOrvexHTMLIntegerAttribute, "height")
VAXO_HTML_ATTRIBUTE(THTMLColSpan, TOrvexHTMLIntegerAttribute, "colspan")
VAXO_HTML_ATTRIBUTE(THTMLEquiv, TOrvexHTMLStringAttribute, "http-equiv")
VAXO_HTML_ATTRIBUTE(THTMLHRef, TOrvexHTMLStringAttribute, "href")
VAXO_HTML_ATTRIBUTE(THTMLSource, TOrvexHTMLStringAttribute, "src")
VAXO_HTML_ATTRIBUTE(THTMLAlign, TOrvexHTMLStringAttribute, "align")
VAXO_HTML_ATTRIBUTE(THTMLVAlign, TOrvexHTMLStringAttribute, "valign")
#undef VAXO_HTML_ATTRIBUTE

class THTMLWidthProc : public THTMLWidth {
 public:
  using THTMLWidth::THTMLWidth;

 protected:
  QString Value() const override { return QString::number(FAttr) + u'%'; }
};

class THTMLContent : public TOrvexHTMLAttribute {
 public:
  THTMLContent(QString content, QString charset)
      : FContent(std::move(content)), FCharset(std::move(charset)) {}
  bool CompareTo(const TOrvexHTMLAttribute& other) const override;
  QString GetText() const override;

 private:
  QString FContent;
  QString FCharset;
};

using TOrvexHTMLAttributeList = std::vector<std::unique_ptr<TOrvexHTMLAttribute>>;

class TOrvexHTMLTag;
using THTMLTagPtr = std::shared_ptr<TOrvexHTMLTag>;

class TOrvexHTMLTag {
 public:
  TOrvexHTMLTag() = default;
  explicit TOrvexHTMLTag(TOrvexHTMLAttributeList attributes);
  virtual ~TOrvexHTMLTag() = default;
  TOrvexHTMLTag(const TOrvexHTMLTag&) = delete;
  TOrvexHTMLTag& operator=(const TOrvexHTMLTag&) = delete;

  virtual QString GetText() const = 0;
  // Appends a child and returns it, so a tree can be built by chaining.
  THTMLTagPtr AddTag(THTMLTagPtr tag);
  void AddTags(const std::vector<THTMLTagPtr>& tags);
  TOrvexHTMLAttribute& AddAttr(std::unique_ptr<TOrvexHTMLAttribute> attribute);

 protected:
  // Each attribute's text preceded by a blank.
  QString AttributesText() const;
  QString ChildrenText() const;

  std::vector<THTMLTagPtr> FAgregateTags;
  TOrvexHTMLAttributeList FAttributes;
};

// Attributes for a constructor: Attrs(std::make_unique<THTMLBorder>(1), ...).
template <typename... A>
TOrvexHTMLAttributeList Attrs(std::unique_ptr<A>... attributes) {
  TOrvexHTMLAttributeList list;
  (list.push_back(std::move(attributes)), ...);
  return list;
}

#define VAXO_HTML_TAG(Class)            \
  class Class : public TOrvexHTMLTag {  \
   public:                              \
    using TOrvexHTMLTag::TOrvexHTMLTag; \
    QString GetText() const override;   \
  };
VAXO_HTML_TAG(THTMLhtml)
VAXO_HTML_TAG(THTMLHead)
VAXO_HTML_TAG(THTMLMeta)
VAXO_HTML_TAG(THTMLBody)
VAXO_HTML_TAG(THTMLTable)
VAXO_HTML_TAG(THTMLTableRow)
VAXO_HTML_TAG(THTMLTableCell)
VAXO_HTML_TAG(THTMLLink)
VAXO_HTML_TAG(THTMLImage)
VAXO_HTML_TAG(THTMLBig)
VAXO_HTML_TAG(THTMLStrong)
#undef VAXO_HTML_TAG

class THTMLTitle : public TOrvexHTMLTag {
 public:
  explicit THTMLTitle(QString text) : FText(std::move(text)) {}
  QString GetText() const override;

 private:
  QString FText;
};

class THTMLText : public TOrvexHTMLTag {
 public:
  explicit THTMLText(const QString& text);
  QString GetText() const override { return FText; }

 private:
  QString FText;
};

class THTMLSpace : public TOrvexHTMLTag {
 public:
  explicit THTMLSpace(int count) : FCount(count) {}
  QString GetText() const override;

 private:
  int FCount;
};

// A block element named by FType ("p", "h1" ...).
class THTMLParagraph : public TOrvexHTMLTag {
 public:
  THTMLParagraph(TOrvexHTMLAttributeList attributes, QString type)
      : TOrvexHTMLTag(std::move(attributes)), FType(std::move(type)) {}
  QString GetText() const override;

 private:
  QString FType;
};

class TOrvexHTMLGenerator {
 public:
  THTMLTagPtr Add(THTMLTagPtr tag);
  static THTMLTagPtr NewLink(const QString& ALink, const QString& AText);
  // width and height only when above 0.
  static THTMLTagPtr NewImage(const QString& source, int AWidth, int AHeight);
  // Children from the contents: an int is a run of spaces, a text a text
  // node, a tag itself.
  using TContent = std::variant<int, QString, THTMLTagPtr>;
  static THTMLTagPtr NewParagraph(TOrvexHTMLAttributeList attributes, const QString& type,
                                  const std::vector<TContent>& contents);
  // The top-level texts, with runs of two line feeds made one.
  QString GetText() const;

 private:
  std::vector<THTMLTagPtr> FTagList;
};

}  // namespace app
