#include "app/modules/library/field_help.h"

#include "app/modules/formula/year_and_limit_tags.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"

namespace app {

void TPomocExistsList::Add(const QString& Symbol, const QString& Analytic) {
  const QString key = Symbol.toLower();
  if (!FSort.contains(key)) {
    FSort.insert(key, static_cast<int>(FList.size()));
    FList.append(Symbol + u'=' + Analytic);
  }
  FInitialized = true;
}

QString TPomocExistsList::GetAnalyticBySymbol(const QString& Symbol,
                                              const QString& SubSymbol) const {
  const auto path = [&](const QString& key) -> QString {
    const auto it = FSort.constFind(key.toLower());
    if (it == FSort.cend()) return QString();
    const QString& entry = FList[*it];
    return entry.mid(entry.indexOf(u'=') + 1);
  };
  if (!SubSymbol.isEmpty()) {
    const QString p = path(Symbol + u'_' + SubSymbol);
    if (!p.isEmpty()) return p;
  }
  return path(Symbol);
}

TRTabPomocyExImpl::TRTabPomocyExImpl(TPolaFormulVaxoCalc* Binding) : FPolaFormulVaxoCalc(Binding) {}

TRTabPomocyExImpl::~TRTabPomocyExImpl() {
  if (FPolaFormulVaxoCalc) FPolaFormulVaxoCalc->HelpObjectDestroyed(this);
}

QString TRTabPomocyExImpl::PodstawaPrawna() {
  if (!FPolaFormulVaxoCalc) return QString();
  const TVaxoUtilsGlobalRec& lib = FPolaFormulVaxoCalc->Library();
  if (!lib.GetPodstawaPrawna) return QString();
  return lib.PodstawaPrawnaOf(FAnalytic, QString(), FPolaFormulVaxoCalc->CachedMainForm().get());
}

QString TRTabPomocyExImpl::PomocEx() {
  if (!FPolaFormulVaxoCalc) return QString();
  const TVaxoUtilsGlobalRec& lib = FPolaFormulVaxoCalc->Library();
  if (!lib.GetPlikiPomocy) return QString();
  const QString text =
      lib.PlikiPomocyOf(FAnalytic, QString(), FPolaFormulVaxoCalc->CachedMainForm().get());
  std::function<QString(const QString&)> numberOf;
  if (lib.ConvertAnalyticToFieldNumber)
    numberOf = [&lib](const QString& path) { return lib.ConvertAnalyticToFieldNumberText(path); };
  return ConvertPomocEx(text, numberOf,
                        [&lib](const QString& id) { return lib.LimitPodatkowyAsTextOf(id, 2018); });
}

namespace {

// Replaces each Open … Close pair (case-sensitive) by what Replace gives
// for the text between; a pair Replace declines (nullopt) or an Open
// without Close stays. Each search continues one character after the
// previous tag.
template <typename Replace>
void ReplaceTags(QString& text, const QString& open, const QString& close, Replace&& replace,
                 qsizetype closeFrom = 0) {
  qsizetype from = 0;
  for (;;) {
    const qsizetype start = text.indexOf(open, from);
    if (start < 0) return;
    const qsizetype end = text.indexOf(close, start + std::max(open.size(), closeFrom));
    if (end < 0) return;
    const QString inner = text.mid(start + open.size(), end - start - open.size());
    if (const std::optional<QString> r = replace(inner))
      text.replace(start, end + close.size() - start, *r);
    from = start + 1;
  }
}

}  // namespace

QString ConvertPomocEx(QString Text, const std::function<QString(const QString&)>& NumberOf,
                       const std::function<QString(const QString&)>& LimitOf) {
  Text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  Text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  // A link written with the citation as its target and the GUID as its
  // text gets the GUID as target and shows the citation.
  for (qsizetype from = 0;;) {
    const qsizetype tag = Text.indexOf(QStringLiteral(">{"), from);
    if (tag < 0) break;
    const qsizetype p = tag + 1;
    from = p + 1;
    const qsizetype close = Text.indexOf(QStringLiteral("}<"), p);
    if (close < 0) continue;
    const qsizetype q2 = p > 0 ? Text.lastIndexOf(u'"', p - 1) : -1;
    const qsizetype q1 = q2 > 0 ? Text.lastIndexOf(u'"', q2 - 1) : -1;
    if (q1 < 0) continue;
    const QString block = Text.mid(p, close + 1 - p);
    const QString between = Text.mid(q1 + 1, q2 - q1 - 1);
    Text.replace(p, block.size(), between);
    Text.replace(q1 + 1, between.size(), block);
    from = p + (block.size() - between.size()) + between.size();
  }
  if (NumberOf)
    ReplaceTags(
        Text, QStringLiteral("<nr_pola>"), QStringLiteral("</nr_pola>"),
        [&](const QString& path) -> std::optional<QString> { return NumberOf(path); }, 7);
  const auto limit = [&](const QString& id) -> std::optional<QString> { return LimitOf(id); };
  ReplaceTags(Text, QStringLiteral("<limit>"), QStringLiteral("</limit>"), limit);
  for (qsizetype from = 0;;) {
    const qsizetype start = Text.indexOf(QStringLiteral("{Limit"), from);
    if (start < 0) break;
    const qsizetype end = Text.indexOf(u'}', start);
    if (end < 0) break;
    Text.replace(start, end + 1 - start, LimitOf(Text.mid(start + 1, end - start - 1)));
    from = start + 1;
  }
  Text.replace(QStringLiteral("zł zł"), QStringLiteral("zł"), Qt::CaseInsensitive);
  ReplaceTags(Text, QStringLiteral("<rok>"), QStringLiteral("</rok>"),
              [](const QString& content) -> std::optional<QString> {
                if (content.isEmpty()) return std::nullopt;
                const QString tagged = QStringLiteral("<ROK>") + content + QStringLiteral("</ROK>");
                const QString year =
                    QString::fromStdString(ConvertRokPodatkowyInString(tagged.toStdString()));
                if (year == tagged) return std::nullopt;
                return year;
              });
  return Text;
}

}  // namespace app
