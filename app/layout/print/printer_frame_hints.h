/*
 * Holds Polish help texts as inline constants, so that several source files can include them and
 * still share one object per text. BuildBalloons in printer_frame_menu.cpp attaches texts from
 * here to small images beside the controls they explain. The texts quote captions that users see
 * in the frame and its menu, so a caption and its quotation have to change together.
 */
#pragma once
// The texts of the print frame's help balloons.
#include <QString>

namespace app::printer_frame_hints {

// Adjacent literals are joined with nothing between them, so a piece that ends in mid-sentence
// needs its own closing space.
inline const QString kPages = QStringLiteral(
    "\"Dwie strony razem\" -\nRysuje dwie strony formularza na jednej stronie kartki.\nOpcja "
    "przydatna m.in. do drukowania danych na rozłożonych oryginałach formularzy.\n\n\"Najpierw "
    "nieparzyste\" i \"Parzyste w odwrotnej kolejności\" -\nOpcje niezbędne do dwustronnego "
    "drukowania na drukarkach nieposiadających opcji \"duplex\".\nUstawiają w kolejności "
    "drukowania najpierw strony nieparzyste.\n\n\"Ile egz.\" i \"Sortuj\" - \nOpcje są aktywne "
    "gdy urządzenie drukujące posiada możliwość tworzenia kopii\ni sortowania każdej kopii "
    "osobno.");

inline const QString kLayers = QStringLiteral(
    "\"Drukowane warstwy\" - \nAby oszczędzić \"atrament\", można wyłączyć warstwę \"Tło\".\nAby "
    "drukować dane na oryginalnych formularzach, należy zaznaczyć tylko warstwę \"Dane\".");

// The part on "Strona obok" matters only in the two-page mode, in which UpdateMenus also enables
// the two items that move the second page.
inline const QString kPosition = QStringLiteral(
    "Przesunięcie w poziomie i pionie\n- umożliwiają precyzyjną korektę pozycji rysunku "
    "formularza na kartce,\nszczególnie przydatną w przypadku nadruku danych na oryginalnych "
    "formularzach.\n\n\"Strona obok\"\n - jeśli wybrano opcję \"Dwie strony razem\",\notworzy "
    "edytor przesunięcia drugiej strony względem pierwszej.\n\n\"Korekta rozmieszczenia pól "
    "formularza\"\n - umożliwia użytkownikowi \"wcelowanie\" danych do pól na oryginalnym "
    "formularzu.");

inline const QString kProfile = QStringLiteral(
    "\"Profil\" służy do zapamiętania ustawień wydruku formularzy\nw zależności od "
    "drukarki.\nUżytkownik może tworzyć wiele profili dla jednej drukarki,\nnp. profile "
    "\"Drukowanie w całości\" i  \"Nadruk na oryginałach\".\n\nPodstawowych profili "
    "przypisanych do drukarek zainstalowanych\nw systemie nie można usuwać ani zmieniać ich "
    "nazw.\n\nProgram udostępnia własną, dodatkową \"drukarkę\" do tworzenia plików PDF (\"=> "
    "Do pliku PDF\")");

// The 90 and 270 degrees named here are entries 1 and 3 of the angle menu, which BuildMainMenu
// numbers in steps of 90.
inline const QString kOrientation = QStringLiteral(
    "\"Orientacja wydruku\"\n - jest właściwością drukarki.\nUstawienie dotyczy wszystkich "
    "drukowanych stron.\n\n\"Obrót rysunku\"\n - opcja niezależna od drukarki umożliwia obrót "
    "każdej strony osobno.\nNiektóre formularze, których strony są zaprojektowane pionowo i "
    "poziomo\nwymagają obrócenia stron o 90 lub 270 stopni.");

// The letter "s" explained here is the same mark that kStops says is put before each page, so the
// two texts must agree.
inline const QString kPagesText = QStringLiteral(
    "\"Strony do druku\" - \nSpis stron w kolejności w jakiej będą przesyłane do "
    "drukarki.\nProgram przerwie wysyłanie w oczekiwaniu na potwierdzenie użytkownika,\njeśli "
    "przed numerem strony wystąpi litera \"s\" (stop).");

// The second half is about separating forms, which the menu offers as m_DocsSeparate.
inline const QString kStops = QStringLiteral(
    "\"Stop po każdej stronie\" - \nWstawia znak \"s\" (stop) przed każdą stroną.\n\n\"Separuj "
    "formularze\" - \nDrukowanie każdego formularza zaczyna od nowej kartki,\na w eksporcie do "
    "PDF wstawia dodatkową pustą stronę,\naby nowy formularz zaczynał się na stronie parzystej.");

// The four modes come in the order of the size menu, where "Zachowaj proporcje" splits the last
// one into two items.
inline const QString kSize = QStringLiteral(
    "\"Automatyczny\"\n - dobiera rozmiar rysunku tak aby mieścił się w obszarze wydruku.\nW "
    "przypadku nadrukowywania danych na oryginały nie zmienia wielkości rysunku.\n\n\"Oryginalny "
    "rozmiar\"\n -  rysunek formularza drukuje w oryginalnej wielkości (100%).\n\n\"Według "
    "skali\"\n - umożliwia dowolną zmianę rozmiaru rysunku strony.\n\n\"Dopasowany\"\n - zawsze "
    "dopasowuje rysunek do całego obszaru wydruku.\nJeśli zaznaczono \"Zachowaj proporcje\", "
    "rysunek dopasuje tylko do węższej krawędzi obszaru\nco zapobiegnie deformacji rysunku.");

}  // namespace app::printer_frame_hints
