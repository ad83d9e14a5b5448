// The foreign sub-positions of personally performed activity and of other
// sources (the foreign pensions among them), summed from the PIT/ZG annexes.
#include "calc/forms/pit_skala/income/pensions_other_sources.h"
#include "calc/forms/pit_skala/income/personal_activity.h"

namespace calc {

// The revenue of a spouse taxed separately is not summed at all: it is the
// spouse's own return's.
TCechyPozycjiZPITZG TPIT36_ppZagrPrzychDzialOsob::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBPrzychDzialOsob",
          .Przychod = true,
          .KontrolaMalzonka = TKontrolaMalzonkaPITZG::kmZamiastSumy};
}

TCechyPozycjiZPITZG TPIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztyDzialOsob_Art13Pkt2i4i6i8Kw", .Przychod = false};
}

TCechyPozycjiZPITZG TPIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztyDzialOsob_Art13Pkt5Kw", .Przychod = false};
}

TCechyPozycjiZPITZG TPIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztyDzialOsob_Art13Pkt7Kw", .Przychod = false};
}

TCechyPozycjiZPITZG TPIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztyDzialOsob_Art13Pkt9Kw", .Przychod = false};
}

// The foreign pensions are not form variables: they are printed rows.
TCechyPozycjiZPITZG TPIT36_ppE1PrzychInneZrodla::Cechy() const {
  return {.KlasaKwoty = "TPITZG_pp1BPrzychEmer",
          .Przychod = true,
          .Suma = TFormaPITZG::fpNiePIT37,
          .TylkoFazaObliczen = true,
          .Komunikaty = TFormaPITZG::fpNiePIT37,
          .BezZmiennej = true};
}

TCechyPozycjiZPITZG TPIT36_ppE2PrzychInneZrodla::Cechy() const {
  return {.KlasaKwoty = "TPITZG_pp2BPrzychEmer",
          .Przychod = true,
          .Suma = TFormaPITZG::fpNiePIT37,
          .TylkoFazaObliczen = true,
          .Komunikaty = TFormaPITZG::fpNiePIT37,
          .BezZmiennej = true};
}

TCechyPozycjiZPITZG TPIT36_ppZagrPrzychInneZrodla::Cechy() const {
  return {.KlasaKwoty = "TPITZG_pp7BInneZrodla",
          .Przychod = true,
          .Suma = TFormaPITZG::fpNiePIT37,
          .TylkoFazaObliczen = true,
          .Komunikaty = TFormaPITZG::fpNiePIT37};
}

TCechyPozycjiZPITZG TPIT36_ppZagrKosztyInneZrodla::Cechy() const {
  return {.KlasaKwoty = "TPITZG_pp8BInneZrodla",
          .Przychod = false,
          .Suma = TFormaPITZG::fpNiePIT37,
          .TylkoFazaObliczen = true,
          .Komunikaty = TFormaPITZG::fpNiePIT37};
}

}  // namespace calc
