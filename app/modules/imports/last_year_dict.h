#pragma once
// The texts a user typed into last year's program, offered again this year:
// when this year's dictionary of typed texts is still empty, last year's
// program's one is taken over, once, at start-up.
namespace app {

// Copies last year's dictionary ("Dict"/"1" of last year's program's
// settings) into this year's settings when this year has none, then loads
// the dictionary.
void ImportDictFromLastYear();

}  // namespace app
