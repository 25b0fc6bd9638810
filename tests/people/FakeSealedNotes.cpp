// Compiled once per build tree for every test of the people model: its
// meta-object code would otherwise be compiled again by each of them.
#include "FakeSealedNotes.h"

#include "moc_FakeSealedNotes.cpp"
