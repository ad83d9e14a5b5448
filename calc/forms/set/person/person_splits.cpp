#include "calc/forms/set/person/person_splits.h"

namespace calc {

void TPodzialOdliczOdDochPrzychRazemPITWejsc::InitializeChilds() {
  TFormNode::InitializeChilds();
  RazemKwOdliczenOdDochPrzychPITWejsc = MakeNode<TRazemKwOdliczenOdDochPrzychPITWejsc>(
      this,
      "Łączna kwota odliczeń od dochodu / przychodu (wykazanych na form. wejściowych np. PIT-40A)");
  KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37 =
      MakeNode<TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37>(
          this, "z tego kwota odliczana: od dochodu na PIT/O dołączonym do PIT-36 / PIT-37");
  KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28 =
      MakeNode<TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28>(
          this, "z tego kwota odliczana: od przychodu na PIT/O dołączonym do PIT-28");
  PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto =
      MakeNode<TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto>(
          this, "Łączną kwotę odliczeń podziel na kwoty \"z tego\" automatycznie");
}

void TPodzialSkladekZUSRazemPITWejsc::InitializeChilds() {
  TFormNode::InitializeChilds();
  RazemKwSkladekZUSPITWejsc = MakeNode<TRazemKwSkladekZUSPITWejsc>(
      this,
      "Łączna kwota składek na ubezpieczenie społeczne (wykazanych na form. wejściowych np. "
      "PIT-11)");
  KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 =
      MakeNode<TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37>(
          this,
          "z tego kwota składki na ubezpieczenie społeczne odliczana: od dochodu na PIT-36 / "
          "PIT-37");
  KwSkladekZUSPITWejscZTegoOdliczNaPIT28 = MakeNode<TKwSkladekZUSPITWejscZTegoOdliczNaPIT28>(
      this, "z tego kwota składki na ubezpieczenie społeczne odliczana: od przychodu na PIT-28");
  PodzialKwSkladekZUSPITWejscObliczAuto = MakeNode<TPodzialKwSkladekZUSPITWejscObliczAuto>(
      this, "Łączną kwotę składek podziel na kwoty \"z tego\" automatycznie");
}

void TPodzialSkladekZdrowotnychRazemPITWejsc::InitializeChilds() {
  TFormNode::InitializeChilds();
  RazemKwSkladekZdrowotnychPITWejsc = MakeNode<TRazemKwSkladekZdrowotnychPITWejsc>(
      this,
      "Łączna kwota składek na ubezpieczenie zdrowotne (wykazanych na form. wejściowych np. "
      "PIT-11)");
  KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37 =
      MakeNode<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37>(
          this,
          "z tego kwota składki na ubezpieczenie zdrowotne odliczana: od podatku na PIT-36 / "
          "PIT-37");
  KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L =
      MakeNode<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L>(
          this, "z tego kwota składki na ubezpieczenie zdrowotne odliczana: od podatku na PIT-36L");
  KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28 =
      MakeNode<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28>(
          this, "z tego kwota składki na ubezpieczenie zdrowotne odliczana: od ryczałtu na PIT-28");
  PodzialKwSkladekZdrowotnychPITWejscObliczAuto =
      MakeNode<TPodzialKwSkladekZdrowotnychPITWejscObliczAuto>(
          this, "Łączną kwotę składek podziel na kwoty \"z tego\" automatycznie");
}

}  // namespace calc
