// Speed and memory of a heavy return, as an accounting office files one for
// a family: a joint PIT-36 with six other sources per spouse, a PIT/D with
// twelve amounts, a PIT/O with two children and the internet relief of both
// spouses, and eight filled PIT-11 forms per spouse. The return is filled as
// the program fills it: the PIT-36 and the PIT/D through their items, the
// PIT/O and the PIT-11 forms (whose positions the interface does not map)
// through their models, every wrapper held as the program holds the forms
// it shows (a wrapper let go of takes its form out of the return).
// - BM_HeavyEditAndUpdate: one edit of a PIT-11 revenue and UpdateCalculations;
// - BM_HeavyPlainWalk: reading every node's states, the floor of any pass;
// - BM_HeavySave / BM_HeavyLoad: the set's saved text, written and read
//   back into a new set whose forms the program then reaches;
// - BM_HeavyNewSetWithPIT37: an empty set with one PIT-37;
// - BM_HeavyMemoryPerReturn: resident memory that one more return costs (run
//   it alone in a fresh process: repetitions reuse what the first one freed);
// - BM_HeavyEditWithPIT11Forms/N: the edit with N PIT-11 forms in the set,
//   all but one of which the edit does not concern.
// On a busy machine the CPU time is the figure to compare.
//
// Measured in Release on one core (taskset) of a shared machine under a load
// of about 12, CPU medians of five runs, the two binaries taken in turn:
//                          load      save      new set (PIT-37)   memory/return
//   before                 43.2 ms   0.69 ms   5.12 ms            9.48 MiB
//   maps' tables shared    26.4 ms   0.64 ms   2.40 ms            8.19 MiB
//   lists and rare texts   26.9 ms   -         2.30 ms            6.82 MiB
//     made on demand       (8.05 MiB before, same run)
// Later, on one quiet core, CPU medians of five, the binaries in turn (two
// rounds):
//                          edit         edit 2 / 1 000 PIT-11   load          save
//   before                 115, 138 us  115 / 228 us            21.5, 24.2 ms 0.54 ms
//   changes by number,     104, 106 us  104 / 144 us            17.5, 19.3 ms 0.52 ms
//   walks by kind, paths
//   once per shape of form
// What is left of a load: the calculation pass when loading ends (about
// 38 %), running the transfer maps (about 40 %: resolving each row's path to
// its field a third of it, registering the items and their three indexes
// the rest) and reading the saved text (15 %). What is left of the memory:
// the transfer items and their text-key maps (about half), then the nodes
// with their link blocks.
// The load path's items and indexes, measured on a machine shared under a
// load of 6 to 20, where CPU times of the same binary varied by a third and
// a quarter of a run's own figure: instructions of one load under callgrind
// (the loop's body without the freeing of the set, which the benchmark does
// not time), and the memory of a return in a fresh process, alone:
//                          one load   maps run   calculation   saved text   memory/return
//                                     when first at the end    read         (KiB a node)
//                                     reached
//   before                 139 M      51.5 M     49.0 M        23.0 M       6.62 MiB (1.44)
//   node identifiers by    118 M      34.8 M     48.7 M        22.4 M       5.20 MiB (1.13)
//   number, rare item data
//   on demand, paths kept
//   once
//   and the items' symbols 116 M      34.3 M     48.3 M        22.2 M       5.08 MiB (1.10)
// (CPU medians of five, the binaries in turn, on that machine: load 37-46 ms
// before, 44-49 ms after, save 0.9-1.9 ms; no difference shows through the
// noise.) What is left of a load: the calculation when loading ends (41 %),
// which the engine's per-kind links and dirty bits would shorten; running
// the maps (29 %: folding and hashing paths and symbols into the two text
// indexes, creating the items, resolving paths); building the nodes while
// reading the saved text (19 %). What is left of the memory: the link lists
// (a quarter of the heap at the peak), then the items (about 200 bytes
// each), their indexes and the nodes.
// The edit, counted in instructions (callgrind on the Release bench, only
// the edit and its update collected, so a busy machine does not blur it):
//                          with 2 / 16 / 1 000 PIT-11
//   before                 1.185 / 1.198 / 1.480 million an edit
//   one read per amount    1.168 / 1.180 / 1.466 million
//     read as a variant
//   joint taxation and the 1.100 / 1.110 / 1.442 million (1.153 / 1.163 /
//     PIT/O's scope asked    1.503 before, counted the same way: the loop's
//     once a question        write and update, an average over its edits;
//                          of one update the scope fell from 9.9 to 5.3 %,
//                          joint taxation from 5.5 to 3.1 %)
// (before, CPU time on one core of a machine under a load of about 25: 185
// to 215 / 170 to 200 / 245 to 310 us). Of the edit with 16 PIT-11: the
// write itself, telling what depends on the revenue, 13 %; the child relief
// divided between the spouses 11.5 %, 10 of it its check, which runs about
// fourteen times an edit: each position it puts a message on frees its
// messages when checked and asks the check again; the PIT/D steps across
// the returns 10 % (mostly the reads that calculate what they read); the
// PIT/O asking whether to calculate at all 9 %; collecting the changes for
// the wrappers 5 %; asking whether the spouses are taxed jointly 5 % (the
// PIT's positions walked twice a question); by own time, recording a link
// on every read 19 % (an empty-test and a value read per amount, the group
// and the box per option). Remembering the last read linked skipped only
// one read in five and cost the others more than it saved: not done. With
// 1 000 PIT-11 the set's update also calls each of the 1 000 wrappers'
// updates, and the reads land on a tree thirty times larger.
// The load's items and indexes, third round: instructions of one load
// under callgrind (the loop's body without the freeing of the set, its
// third pass, so that the maps' remembered paths are warm as in a long
// run), and the memory of a return in a fresh process, alone:
//                          one load   maps run   calculation   saved text   memory/return
//                                     when first at the end    read
//                                     reached
//   before                 91.9 M     29.0 M     39.8 M        20.3 M       5.08 MiB
//   items 24 bytes         89.6 M     26.6 M     39.9 M        20.4 M       5.03 MiB
//     smaller, no cycle
//     walk for a new
//     sub-field, kept
//     names not looked up
//     again
//   text keys hashed as    85.4 M     23.2 M     40.1 M        20.3 M       4.83 MiB
//     they are folded, the
//     wrapper's text indexes
//     and the live items by
//     field in one table each
// (CPU medians of five, the binaries in turn, on a machine under a load of
// 9 to 13: load 44.5 ms before, 37.0 ms after, save 0.93 / 0.68 ms; the
// spread of each run is larger than the difference.) Of a load now: the
// calculation when loading ends 47 % (the engine's; the set is calculated
// after the invalidation and again after the loaded values are applied),
// the registration of the items 19 % (their three indexes, a path and a
// symbol folded and hashed per item, the identifiers), building the nodes
// while reading the saved text 24 %, malloc and free 16 % of all. The
// memory of a return (heaptrack, at the peak): the calculation's link
// lists a quarter, then the items (a twelfth), the wrapper's text-key and
// identifier indexes (a twelfth) and the nodes.
// The edit once more, by instructions (callgrind on the Release bench, only
// the loop's write and update collected, one dump an edit, the median of
// the later half of the edits of the last run; the binaries the same but
// for the library):
//                          with 2 / 16 / 1 000 PIT-11       1 000 / 2
//   before                 1.086 / 1.095 / 1.360 million    1.25
//   PIT-11 sums kept       1.086 / 1.092 / 1.273            1.17
//   the return's own       1.066 / 1.072 / -
//     manner of taxation
//   amounts rounded in     0.995 / 1.004 / 1.184            1.19
//     64 bits, the set's
//     queries noted
//   PIT-11 cost facts      0.987 / 0.994 / 1.092            1.11
//     kept, the return
//     found among forms
//   cross-casts once       0.948 / 0.956 / 1.050            1.11
//     per class
// (CPU on one core of a machine under a load of 13 to 20, medians of five,
// the binaries in turn: 160 / 235 us before, 140 / 183 us after with 16 /
// 1 000 PIT-11; with 2 the runs spread from 104 to 183 us and show no
// difference.) The set's update calling each wrapper's own update was 10
// thousand instructions with 1 000 forms (the wrappers' updates return at
// once), not worth an index. What is left with 1 000 PIT-11 is the sum of
// each gathered amount over the person's records, made once when one
// record changes (about 40 thousand), and the reads of the larger tree.
// What is left of an edit with 16 (13 % fewer instructions, 140 us of CPU
// on that machine): by own time, recording a link on
// every read 21 % (TCalcLinks::Find and NotifyRead); the write spreading
// due marks 16 %; the child relief divided between the spouses 13.5 %,
// 11.5 of it its check, still about fourteen times an edit: each position
// it puts a message on frees its messages when checked and forces the
// check again, and that forced check first hands over to the next such
// position; skipping it would need the check to replay its messages on the
// one position, which the order of messages on a position makes more than
// a local change; the PIT/D steps across the returns 10 %; the PIT/O
// asking whether to calculate 5 %.
// The load, fourth round: instructions of one load under callgrind (the
// loop's body from reading the saved text until the forms are reached,
// the median of eight or more of its passes; CPU medians of five on one
// core of a machine under a load of about 9, the binaries in turn: load
// 20.3 ms before, 18.8 ms after, save 0.50 ms either way, 40 and 37 times;
// the memory of a return, alone in a fresh process, 4.83 MiB before, 4.77
// MiB after, of the changes the only one that holds memory being the one
// entry for a node's two identifiers):
//                          one load   when loading ends   maps run   text read
//   before                 81.7 M     38.3 M              23.1 M     20.3 M
//   a node's identifiers   80.9 M
//     in one entry
//   keys stored with the   80.0 M
//     hash of their lookup
//   ASCII keys folded as   79.3 M     38.2 M              20.8 M     20.2 M
//     they are hashed
//   a registration's ids   78.9 M                         20.4 M
//     on the stack
// Of the calculation when loading ends (38.2 M): the whole set calculated
// and checked after the invalidation 26 M (the invalidation itself 3 M),
// the loaded values applied again 5.5 M, the calculation after them 6.8 M.
// The first calculation is used: only a loaded value that differs from
// what it computed is written again, as the user's, so only those fields
// take a short lock, report "value not equal" in the second calculation
// and have their readers computed from the typed value; the fields it
// writes keep the mark of computed ones; and a field saved empty that it
// fills (53 in this return, which the 228 loaded amounts' reads then
// calculate around) is emptied again. Locking every loaded field before
// one calculation would not give that state: the computed writes it
// refuses leave no computed mark, a field whose value equals the computed
// one would keep a lock the old load never gave it, and an empty field
// whose stale value equals the computed one is filled all the same, so a
// second pass stays. Matching the two-pass state in one needs the engine's
// writes and locks (calc/engine/tree, fields) to tell a load apart: not
// done here. A load stays at 78.9 M instructions: the calculation is the
// engine's, reading the text builds the nodes (engine and models), and the
// maps' registration (13.4 M, 16.0 M before) wants the items as views of
// a per-kind table.
// The check without its second run, by instructions of one update (callgrind
// on the Release bench, only UpdateCalculations collected, 300 edits of the
// heavy return's first PIT-11 revenue, less one):
//                          one update   check-phase runs of a calculation
//   before                 0.820 M      every due node's
//   runs skipped that      0.708 M      only of the calculations that add a
//     add nothing                       message, ask the phase or set a mark
//   a rule's messages      0.525 M      the same; a writer's or a checker's
//     given back within                 check once per pass, not once per
//     the check pass                    position it reaches
// What is left of an update: recording a link on every read (TCalcLinks::
// Find and NotifyRead, about a fifth), the PIT/O asking whether to calculate
// (a tenth: it asks the phase for its scope messages, so every PIT/O node
// still runs again in the check), the child relief and the PIT-36
// deductions' own arithmetic, and collecting the changes for the items
// (8 %). Per-kind links with dirty bits would take the first.
// Load, fifth round: instructions of one load under callgrind (the loop's
// body from reading the saved text until the forms are reached, without
// the new set and the freeing; a pass after the first, so that the maps'
// remembered paths are warm), the memory of a return alone in a fresh
// process:
//                          one load   when loading ends   maps run   text read   memory/return
//   before                 76.40 M    34.67 M             19.91 M    20.23 M     4.711 MiB
//   a new key placed in    76.12 M                        19.63 M
//     the probe that
//     looks for it
//   a map's path folded    74.84 M    34.75 M             18.17 M    20.33 M     4.712 MiB
//     and hashed once per
//     kind (its kept copy
//     known by its place)
//   a sub-field's joined   73.10 M    34.69 M             16.58 M    20.23 M
//     path made and keyed
//     once per kind
// (The engine's phases moved by 0.1 to 0.5 % with nothing of theirs
// changed: the addresses their tables hash differ. CPU on one core of a
// machine under a load of 8 to 21, medians of five and of seven, the
// binaries in turn: load 20.9 / 18.9 ms before and 24.8 / 18.2 ms after the
// kept path, 32.0 ms before and 31.3 ms after the joined path, single runs
// from 11.8 to 35.2 ms; save 0.74 / 0.84 ms before, 0.73 / 0.80 ms after;
// no difference shows through the noise, nor one in the memory of a
// return, 4.71 MiB.) Folding the two calculations when loading ends was
// not done: the first calculation's result is what the loaded values are
// compared against, and telling a loaded write from a computed one, so
// that a value differing from the computed one takes the user's mark, a
// short lock and "value not equal" while one that equals it takes none, is
// decided in the engine's writes and locks, not in the transfer layer.
// What is left of a load: the calculation when loading ends 47 % (the
// engine's; per-kind links and dirty bits), reading the text 28 % (building
// the nodes), the maps 23 %: registering the items 9.7 M of their 16.6 M
// (the three indexes' insertions 2.9 M, their lookups before 0.9 M, the
// symbols' keys and kept texts 1.8 M, the position table's row 0.5 M) and
// making the item objects 1.7 M, which the items as views of a per-kind
// table would take away. The memory (4 MiB wanted) is the items and their
// indexes, not touched here.
// Engine, fifth round: the memory of a return (BM_HeavyMemoryPerReturn,
// alone in a fresh process, the binaries in turn, the same figure each run)
// and one update by instructions (callgrind on the Release bench, only
// UpdateCalculations collected, one dump an update, the median of the later
// half of the edits):
//                          memory/return         one update
//                          (KiB a node)
//   before                 4.71 MiB (1.02)       0.525 M
//   a list one word, its   3.68 MiB (0.80)       0.534 M
//     one entry inline, the
//     index slot numbers in
//     its block, the eight
//     lists in the node
//   a reader's list asked  -                     0.515 M
//     first after its last
//     read found
//   flags as bits, the     3.45 MiB (0.75)       0.517 M
//     handlers one word
//     each
//   changed sets emptied   -                     0.514 M
//     from the front
// (CPU on one core of a machine under a load of 3 to 12, medians of five, the
// binaries in turn: the edit 54.7, 53.7 us before, 51.8, 51.9 us after in the
// two quieter rounds, 56 to 96 / 71 to 95 us in the four others; the load
// 21.6, 22.4 ms before, 20.6, 21.6 ms after.) Of the link lists' 7 430 in
// use, 3 650 hold one node; a heap count of one return fell from 5.45 to 4.51
// MiB with the lists alone (their blocks and the per-node block of eight
// lists were 1.76 MiB). Of the reads recorded in an update, about four in
// ten find nothing in the reader's list (a node that writes its reader is
// never listed there), so they still take the slow path (the searches of
// both nodes' lists, which end in no change); of the others a
// little over half are found at the reader's position or the one before it.
// What is left of the memory (a heap count of one return: 4.23 MiB): the
// nodes 1.39 MiB (a field about 300 bytes, 64 of them its eight lists), the
// captions' texts past the inline 15 characters (55 % of the nodes) 0.24
// MiB, then the link blocks, the transfer items and their indexes.
// Many PIT-11, fifth round: the edit and its update by instructions
// (callgrind on the Release bench, the loop's write and update collected,
// their mean over the edits of one run), the three rounds' changes merged:
//                          with 2 / 16 / 1 000 PIT-11       1 000 / 2
//   before                 0.646 / 0.657 / 0.790 million    1.22
//   after                  0.622 / 0.631 / 0.660            1.06
// Of what 1 000 forms added to an update over 2 (0.107 million, one dump
// an update), the records' sums and employee-cost facts made anew when one
// record changed were 0.057 million and the set asking each of its 1 000
// wrappers to update 0.038 million. A kept sum now moves by a changed
// record's difference while its values are amounts whose magnitudes add up
// within the range (otherwise it is added anew, in order, as before), the
// facts are counted per fact, and the set asks only the wrappers whose
// own update does more than hand it back.
//
// Load, sixth round: the engine. Instructions of the timed load under
// callgrind (the loop's body from making the new set until the forms are
// reached, its first pass), split four ways; the memory of a return
// alone in a fresh process:
//                          one load   new set   text read   load end   forms     memory/
//                                                                      reached   return
//   before                 76.06 M    0.73 M    20.06 M     31.44 M    23.82 M   3.454 MiB
//   a growing link block   73.33 M    0.71 M    19.32 M     29.51 M    23.78 M
//     keeps an index of
//     the same size, an
//     addition walks the
//     index once, a large
//     block mostly holes
//     shrinks
//   a read link listed     72.11 M    0.69 M    18.72 M     28.93 M    23.77 M
//     without searching
//     again, a node's
//     GUID made when asked
//   a pass over no         71.95 M                          28.77 M
//     changed node only
//     counted
//   a removal asks about   71.76 M                          28.59 M              3.457 MiB
//     compaction itself
//   holes at the front     70.84 M    0.69 M    18.54 M     27.85 M    23.76 M   3.454 MiB
//     left until the
//     block fills up
// (CPU on one core of a machine under a load of 8 to 10, medians of five,
// the binaries in turn, three rounds (the first without the last step):
// load 17.7 / 24.0 / 26.2 ms before, 15.7 / 25.6 / 21.3 ms after; save
// 0.72 / 0.93 / 0.85 ms before, 0.57 / 0.88 / 0.75 ms after, the save
// untouched; single runs spread from 12.6 to 28.9 ms, wider than the
// difference.) Keeping freed blocks of the short lists for reuse took 1.6 M
// more from a load when kept per thread, but a library whose threads hold
// destructors is not unloaded (the last year's library stayed loaded), and
// kept for the library under a lock it took 0.3 M: not done. What is left
// of the load end (27.8 M): the calculations and checks of its two
// collections of changes 21.8 M and applying the loaded values again 5.0 M
// (its reads calculate what they
// read); within them, building the link lists from nothing, as every first
// calculation after a load does, about 9 M inclusive (additions 3.3 M,
// growing the blocks 2.7 M, two thirds of it malloc and free of about 11
// 000 blocks, removals 0.8 M), the read hook's own 3.1 M; per-kind links
// with dirty bits would take the lists away. Of reading the text (18.5 M):
// each new node registered as changed with its form and the tree 2.2 M
// (the additions to the two sets 2.0 M), invalidating each branch again as
// its parent is made 0.7 M, malloc 3.2 M (the nodes, their captions, child
// vectors and loaded values), which a per-kind prototype in an arena
// would take. A load stays at 70.84 M instructions (15.7 to 25.6 ms of CPU
// on that machine).
//
// Load, sixth round: the maps. Instructions of the timed load under
// callgrind (the loop's body from the new set until the forms are reached),
// its first pass, where the loaded forms' shapes are new to the maps and
// their paths are resolved by name, and in brackets a third pass, where
// the shapes are remembered; the memory of a return alone in a fresh
// process:
//                          one load   forms reached       memory/return
//   before                 76.06 M    23.83 M (16.73 M)   3.454 MiB
//   a segment's steps      72.96 M    20.69 M (16.75 M)
//     read once per list
//     of aliases
//   nodes indexed by class            18.99 M
//     with person and place,
//     segments on the stack
//   room for a form's items           17.96 M (15.71 M)   3.452 MiB
//     made once, as much as
//     the last form of the
//     kind took
//   the symbol found by               17.40 M
//     its kept copy
//   a sub-field named by              17.14 M
//     the copies it is given
//   symbols viewed, not    68.96 M    16.71 M (14.45 M)   3.452 MiB
//     copied
// (CPU on one core of a machine under a load of 7 to 12, medians of five,
// the binaries in turn: load 13.05 ms before, 13.40 ms after; a busier
// round 16.4 / 18.3 ms; save 0.68 / 0.69 ms; the 2.3 M the remembered
// pass lost are 3 % of a load and do not show through the spread.) What is
// left of the maps with the shapes remembered (14.45 M): registering the
// items 8.0 M (the identifier index 0.9 M, the shared texts' lookups of
// symbols and captions 0.9 M, the kept keys by place 0.5 M, the two text
// indexes 0.5 M), making the item objects 1.6 M (an allocation each),
// walking each form for its shape 0.7 M; with a new shape, resolving the
// paths by name 2.2 M more (each step's nodes of a class tested for lying
// under the node before by climbing the tree). A load stays at 68.96 M
// instructions (13.40 ms of CPU): most of the registration goes only with
// the items as views of a per-kind table, the lookups by symbol, path and
// identifier going through that table, and the rest is the engine's.
//
// Load, sixth round, the three together (the engine's link lists and
// passes, the maps, and the reading of the text: a node's children found
// without a hash map, the GUID and a field's adding machine made when
// first asked for, a saved element's name read in place; and a PIT/O
// node's scope group kept). Instructions of the timed load's first pass:
//                          one load   new set   text read   load end   forms
//   before (66762c12)      76.06 M    0.73 M    20.06 M     31.44 M    23.83 M
//   after                  59.59 M    0.59 M    15.90 M     26.41 M    16.69 M
// One save 6.43 -> 6.22 M; an edit and update of the heavy return 0.631 ->
// 0.580 M, with 2 / 1 000 PIT-11 0.571 / 0.614 M (1.08 times); memory per
// heavy return 3.45 -> 3.26 MiB. CPU (one core, medians of five, the
// binaries in turn, on a machine running everything about 1.8 times slower
// than in the round before): load 23.2 -> 14.0 ms (single rounds 12.5 to
// 25 ms), save 0.885 -> 0.755 ms, edit 96.9 -> 85.8 us. What is left of
// the load: the end of the load calculates and checks the set (about
// 21 M, of which building every link list from nothing about 9 M), then
// applies the loaded values again and calculates what they changed. Two
// things make that second round: ~37 yes/no fields saved as "" (unticked
// and empty are written alike) come out of the calculation unticked and
// not empty and the loaded "empty" empties them again; and a position
// gathered from the PIT-11 keeps the calculated items its adding machine
// was loaded with (they carry no writer) while its writer, clearing only
// its own, adds them again, so the first calculation of a loaded return
// has every PIT-11 amount twice (revenue, costs, advances, the tax). The
// loaded values then replace ~40 calculated positions as the loader's
// writes, under short locks, and ~735 dependents are due once more. Both
// were so before this round; the values a load ends with are right.
//
// Load, seventh round: the second round at the end of a load is gone. A
// box saved with an empty value that the user did not write last now
// matches an unticked box when the loaded values are applied again, so the
// boxes the calculation unticks stay as it left them (before, they were
// emptied under the loader's short lock and showed "wartość jest niezgodna
// z proponowaną przez program" until the next edit); and the first writer
// to take back its adding-machine items takes the loaded ones too, so the
// first calculation counts the PIT-11 amounts once. Instructions of the
// timed load's first pass:
//                          one load   new set   text read   load end   forms
//   before (e192dc77)      59.59 M    0.59 M    15.90 M     26.41 M    16.69 M
//   the boxes              51.44 M                          18.21 M
//   and the items          50.69 M    0.59 M    15.96 M     17.48 M    16.66 M
// Applying the loaded values again now costs 0.24 M (4.59 M before). CPU
// on one quiet core, eight rounds, the binaries in turn (medians): load
// 10.35 -> 8.52 ms (per round 0.84 times), save 0.395 -> 0.387 ms, so a
// load is 22 saves; edit and update 46.0 -> 45.3 us. What is left of the
// load end (17.5 M) is the calculation and check of the whole set, most of
// it building the link lists from nothing; of reading the text, each new
// node registered as changed with every form above it and with the tree,
// 2.2 M (about 23 additions to change sets for each node registered, most
// finding the node's form already there).
//
// A node's caption held once per process (one pointer in the node; the
// first step towards nodes laid out from a per-kind prototype, see
// docs/dependency-graph.md). On one core next to a test run, CPU medians
// of five, the binaries in turn, two rounds; instructions by callgrind
// (the difference between runs of 1 and 9 loads, 1 and 4 new sets):
//                          memory/return        load                     new set (PIT-37)
//   before                 3.26 MiB (0.708 KiB  40.6, 35.5 ms; 79.9 M    5.09, 3.65 ms; 6.79 M
//                          a node)
//   captions held once     2.98 MiB (0.646)     37.3, 32.6 ms; 80.5 M    4.66, 3.53 ms; 6.73 M
// Save 2.39, 1.65 -> 2.63, 1.31 ms; edit and update 224, 209 -> 220, 216
// us against a plain walk of 46.7, 51.6 -> 52.3, 52.2 us: the times do not
// move beyond the noise (the lookup of a caption costs what the copy it
// saves did). A version that let a caption go with its last node took a
// fifth more instructions to make and free a PIT-37 and was not kept.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/money/amount.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/tree/form_node.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"

namespace calc {
namespace {

using vaxo::IPtr;

constexpr std::string_view kPIT36 = "PIT36.PIT36PIT37.";

// The six sources besides employment of each spouse, in whole złoty.
struct TZrodlo {
  std::string_view sciezka;
  std::int64_t zlote;
};
constexpr TZrodlo kZrodla[] = {
    {"PIT36PIT37_PrzychEmer.Kwota", 12000},
    {"PIT36_PrzychDG.PIT36_pp1PrzychDG.Kwota", 150000},
    {"PIT36PIT37_PrzychDzialOsob.PIT36PIT37_ppKrajPrzychDzialOsob.Kwota", 9000},
    {"PIT36_PrzychNajem.PIT36_ppPrzychNajem.Kwota", 24000},
    {"PIT36PIT37_PrzychPrawa.PIT36PIT37_ppKrajPrzychPrawa.Kwota", 15000},
    {"PIT36PIT37_PrzychInneZrodla.PIT36_ppE1PrzychInneZrodla.Kwota", 3000},
};
constexpr int kKwotPITD = 12;
constexpr int kPIT11NaOsobe = 8;
// Revenue, costs and advance of each PIT-11.
constexpr int kKwotPIT11 = 3;
// Per child: PESEL, first name, surname, birth date and the whole-year mark.
constexpr int kPolDziecka = 5;

struct TDziecko {
  const char* pesel;
  const char* imie;
  vaxo::TDateTime urodzone;
};
constexpr TDziecko kDzieci[] = {
    {"10221512341", "Anna", 40224.0},  // 15 February 2010
    {"12310154320", "Jan", 41214.0},   // 1 November 2012
};

// The set and the wrappers of its forms. The set goes first on the way out:
// it frees the return at once and the wrappers let go of afterwards are
// detached, instead of each taking its form out of the return.
struct TCiezkiZwrot {
  IPtr<vaxo::IDataTransferSet> set;
  IPtr<vaxo::IDataTransferPITSkala> pit;
  IPtr<vaxo::IDataTransferPITO> pito;
  IPtr<vaxo::IDataTransferPITD> pitd;
  std::vector<IPtr<vaxo::IDataTransferPIT11>> pit11;
  int wpisane = 0;     // values written over all forms
  int oczekiwane = 0;  // values that were to be written

  TCiezkiZwrot() = default;
  TCiezkiZwrot(TCiezkiZwrot&&) = default;
  TCiezkiZwrot& operator=(TCiezkiZwrot&&) = default;
  ~TCiezkiZwrot() { set = {}; }
};

template <typename T>
T* Model(vaxo::IDataTransferForm* wrapper) {
  if (wrapper == nullptr) return nullptr;
  TFormularz* form = ImplOf<TDataTransferForm>(wrapper)->Formularz();
  return form != nullptr && form->Is<T>() ? static_cast<T*>(form) : nullptr;
}

TZestawFormularzy* Korzen(const IPtr<vaxo::IDataTransferSet>& set) {
  return ImplOf<TDataTransferSet>(set.get())->Zestaw();
}

// The revenue of the i-th PIT-11 of the set, in whole złoty.
std::int64_t PrzychodPIT11(std::size_t i) { return 40000 + 1000 * static_cast<std::int64_t>(i); }

int WypelnijPIT11(TPIT11* pit11, std::int64_t zlote) {
  if (pit11 == nullptr) return 0;
  pit11->SPKraj->PrzychodSP->SetAsVariant(Variant::FromCurrency(Zlote(zlote)));
  pit11->SPKraj->KosztUstawaSP->SetAsVariant(Variant::FromCurrency(Zlote(1335)));
  pit11->SP->ZaliczkaSP->SetAsVariant(Variant::FromCurrency(Zlote(zlote / 10)));
  return static_cast<int>(pit11->SPKraj->PrzychodSP->GetValue() == Zlote(zlote)) +
         static_cast<int>(pit11->SPKraj->KosztUstawaSP->GetValue() == Zlote(1335)) +
         static_cast<int>(pit11->SP->ZaliczkaSP->GetValue() == Zlote(zlote / 10));
}

// Two children for the whole year in the taxpayer's column, and the
// internet expenses of both spouses.
int WypelnijPITO(pito::TPITO* pito) {
  if (pito == nullptr) return 0;
  int written = 0;
  for (int i = 0; i < static_cast<int>(std::size(kDzieci)); ++i) {
    const TDziecko& d = kDzieci[i];
    pito->PITO_PESELDziecka(i + 1)->SetAsVariant(Variant::FromString(d.pesel));
    pito->PITO_ImieDziecka(i + 1)->SetAsVariant(Variant::FromString(d.imie));
    pito->PITO_NazwiskoDziecka(i + 1)->SetAsVariant(Variant::FromString("Kowalska"));
    pito->PITO_DataUrDziecka(i + 1)->SetAsVariant(Variant::FromDate(d.urodzone));
    pito->PitPodatnik(kdPod)->PITO_OdliczenieCalyRok(i + 1)->SetAsVariant(
        Variant::FromBoolean(true));
    written += static_cast<int>(!pito->PITO_PESELDziecka(i + 1)->Empty()) +
               static_cast<int>(!pito->PITO_ImieDziecka(i + 1)->Empty()) +
               static_cast<int>(!pito->PITO_NazwiskoDziecka(i + 1)->Empty()) +
               static_cast<int>(!pito->PITO_DataUrDziecka(i + 1)->Empty()) +
               static_cast<int>(!pito->PitPodatnik(kdPod)->PITO_OdliczenieCalyRok(i + 1)->Empty());
  }
  for (const TKogoDane kogo : {kdPod, kdMal}) {
    TPFKwotowe* internet = pito->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(kogo)
                               ->PITO_UlgaInternetowa->PITO_pp1UlgaInternetowa;
    internet->SetAsVariant(Variant::FromCurrency(Zlote(760)));
    written += static_cast<int>(internet->GetValue() == Zlote(760));
  }
  return written;
}

// The first twelve amounts the PIT/D takes from the user.
int WypelnijPITD(vaxo::IDataTransferPITD* pitd) {
  if (pitd == nullptr) return 0;
  int written = 0;
  for (std::int32_t i = 0; i < pitd->ItemCount() && written < kKwotPITD; ++i) {
    IPtr<vaxo::IDataTransferItem> item = pitd->GetItem(i);
    bool result = true, enabled = false;
    if (item->DataType() != vaxo::dtt_Currency || item->IsResultField(&result) != vaxo::S_OK ||
        result || item->GetEnabled(&enabled) != vaxo::S_OK || !enabled)
      continue;
    const vaxo::Currency value = (500 + 100 * written) * 10000;
    vaxo::Currency read = 0;
    if (item->SetAsCurr(value) == vaxo::S_OK && item->GetAsCurr(&read) == vaxo::S_OK &&
        read == value)
      ++written;
  }
  return written;
}

// The heavy return with `pit11` PIT-11 forms, split between the spouses
// (the taxpayer's first).
TCiezkiZwrot NowyZwrot(int pit11) {
  TCiezkiZwrot z;
  z.set = IPtr<vaxo::IDataTransferSet>(
      NewDataTransferSet(vaxo::rrMalzonkowRazem)->DataTransferSetIntf());
  z.set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &z.pit);
  if (!z.pit) return z;
  for (const std::string_view osoba : {"Podatnik.", "Malzonek."})
    for (const TZrodlo& zrodlo : kZrodla) {
      ++z.oczekiwane;
      const std::string path =
          std::string(kPIT36) + std::string(osoba) + std::string(zrodlo.sciezka);
      IPtr<vaxo::IDataTransferItem> item = z.pit->FindItemByAnalytic(path);
      if (item && item->SetAsCurr(zrodlo.zlote * 10000) == vaxo::S_OK) ++z.wpisane;
    }
  z.pit->GetDataTransferPITD(0, true, &z.pitd);
  z.oczekiwane += kKwotPITD;
  z.wpisane += WypelnijPITD(z.pitd.get());
  z.pit->GetDataTransferPITO(0, true, &z.pito);
  z.oczekiwane += kPolDziecka * static_cast<int>(std::size(kDzieci)) + 2;
  z.wpisane += WypelnijPITO(Model<pito::TPITO>(z.pito.get()));
  const int podatnika = (pit11 + 1) / 2;
  z.pit11.reserve(static_cast<std::size_t>(pit11));
  for (int i = 0; i < pit11; ++i) {
    const bool pod = i < podatnika;
    IPtr<vaxo::IDataTransferPIT11> form;
    z.set->GetPIT11_24(pod ? vaxo::kogo_podatnika : vaxo::kogo_malzonka, pod ? i : i - podatnika,
                       true, &form);
    z.oczekiwane += kKwotPIT11;
    z.wpisane += WypelnijPIT11(Model<TPIT11>(form.get()), PrzychodPIT11(z.pit11.size()));
    z.pit11.push_back(std::move(form));
  }
  z.set->UpdateCalculations();
  return z;
}

// False (and the benchmark skipped) when a value could not be written: the
// figures would then be those of a lighter return.
bool Wypelniony(const TCiezkiZwrot& z, benchmark::State& state) {
  if (z.pit && z.pito && z.pitd && z.wpisane == z.oczekiwane) return true;
  state.SkipWithError("not every value of the heavy return could be written");
  return false;
}

int Wezly(const TFormNode* node) {
  int count = 1;
  for (const TFormNode* child : node->Childs()) count += Wezly(child);
  return count;
}

// The first set made in a process pays for what the library prepares once
// (registries, tables); a benchmark makes one before it measures.
void Rozgrzej() {
  static const bool done = [] {
    static_cast<void>(NowyZwrot(2));
    return true;
  }();
  static_cast<void>(done);
}

// One edit of the first PIT-11's revenue and the calculation after it,
// checked to reach the joint tax.
void EdytujIPrzelicz(benchmark::State& state, int pit11) {
  Rozgrzej();
  TCiezkiZwrot z = NowyZwrot(pit11);
  if (!Wypelniony(z, state)) return;
  TPIT11* pierwszy = Model<TPIT11>(z.pit11.front().get());
  IPtr<vaxo::IDataTransferItem> tax =
      z.pit->FindItemByAnalytic(std::string(kPIT36) + "PIT36PIT37_ObliczonyPodatek.Kwota");
  if (pierwszy == nullptr || !tax) {
    state.SkipWithError("no PIT-11 or no computed tax on the PIT-36");
    return;
  }
  vaxo::Currency before = 0, after = 0;
  tax->GetAsCurr(&before);
  std::int64_t zlote = PrzychodPIT11(0);
  for (auto _ : state) {
    ++zlote;
    pierwszy->SPKraj->PrzychodSP->SetAsVariant(Variant::FromCurrency(Zlote(zlote)));
    z.set->UpdateCalculations();
  }
  tax->GetAsCurr(&after);
  if (after == before) state.SkipWithError("the edits did not reach the tax");
  state.counters["nodes"] = Wezly(Korzen(z.set));
  state.counters["PIT-11"] = pit11;
}

void BM_HeavyEditAndUpdate(benchmark::State& state) { EdytujIPrzelicz(state, 2 * kPIT11NaOsobe); }
BENCHMARK(BM_HeavyEditAndUpdate)->Unit(benchmark::kMicrosecond);

void BM_HeavyEditWithPIT11Forms(benchmark::State& state) {
  EdytujIPrzelicz(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_HeavyEditWithPIT11Forms)
    ->Arg(2)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

std::uint32_t Przejdz(const TFormNode* node) {
  std::uint32_t sum = node->States();
  for (const TFormNode* child : node->Childs()) sum += Przejdz(child);
  return sum;
}

void BM_HeavyPlainWalk(benchmark::State& state) {
  Rozgrzej();
  TCiezkiZwrot z = NowyZwrot(2 * kPIT11NaOsobe);
  if (!Wypelniony(z, state)) return;
  const TFormNode* root = Korzen(z.set);
  for (auto _ : state) benchmark::DoNotOptimize(Przejdz(root));
  state.counters["nodes"] = Wezly(root);
}
BENCHMARK(BM_HeavyPlainWalk)->Unit(benchmark::kMicrosecond);

void BM_HeavySave(benchmark::State& state) {
  Rozgrzej();
  TCiezkiZwrot z = NowyZwrot(2 * kPIT11NaOsobe);
  if (!Wypelniony(z, state)) return;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = SaveToXmlText(*Korzen(z.set));
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_HeavySave)->Unit(benchmark::kMillisecond);

// The forms of a loaded set, reached as the program reaches them to show
// them; false when one is missing.
bool Pobierz(const IPtr<vaxo::IDataTransferSet>& set, TCiezkiZwrot& z) {
  z.set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_PIT36, &z.pit);
  if (!z.pit) return false;
  z.pit->GetDataTransferPITO(0, false, &z.pito);
  z.pit->GetDataTransferPITD(0, false, &z.pitd);
  for (const vaxo::TKogoDanePIT kogo : {vaxo::kogo_podatnika, vaxo::kogo_malzonka})
    for (int i = 0; i < kPIT11NaOsobe; ++i) {
      IPtr<vaxo::IDataTransferPIT11> form;
      set->GetPIT11_24(kogo, i, false, &form);
      if (!form) return false;
      z.pit11.push_back(std::move(form));
    }
  return z.pito && z.pitd;
}

void BM_HeavyLoad(benchmark::State& state) {
  Rozgrzej();
  std::string text;
  vaxo::Currency tax_saved = 0;
  const std::string tax_path = std::string(kPIT36) + "PIT36PIT37_ObliczonyPodatek.Kwota";
  {
    TCiezkiZwrot z = NowyZwrot(2 * kPIT11NaOsobe);
    if (!Wypelniony(z, state)) return;
    text = SaveToXmlText(*Korzen(z.set));
    if (IPtr<vaxo::IDataTransferItem> tax = z.pit->FindItemByAnalytic(tax_path))
      tax->GetAsCurr(&tax_saved);
  }
  bool whole = true;
  vaxo::Currency tax_loaded = 0;
  for (auto _ : state) {
    TCiezkiZwrot z;
    z.set = IPtr<vaxo::IDataTransferSet>(
        NewDataTransferSet(vaxo::rrMalzonkowRazem)->DataTransferSetIntf());
    z.set->SetLoadingData(true);
    LoadFromXmlText(*Korzen(z.set), text);
    z.set->SetLoadingData(false);
    whole = whole && Pobierz(z.set, z);
    state.PauseTiming();
    if (whole && tax_loaded == 0) {
      z.set->UpdateCalculations();
      if (IPtr<vaxo::IDataTransferItem> tax = z.pit->FindItemByAnalytic(tax_path))
        tax->GetAsCurr(&tax_loaded);
    }
    z = {};
    state.ResumeTiming();
  }
  if (!whole) state.SkipWithError("a form of the saved return did not come back");
  if (tax_saved == 0 || tax_loaded != tax_saved)
    state.SkipWithError("the loaded return does not calculate the saved tax");
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_HeavyLoad)->Unit(benchmark::kMillisecond);

void BM_HeavyNewSetWithPIT37(benchmark::State& state) {
  Rozgrzej();
  bool made = true;
  for (auto _ : state) {
    IPtr<vaxo::IDataTransferSet> set(NewDataTransferSet(vaxo::rrPodatnika)->DataTransferSetIntf());
    IPtr<vaxo::IDataTransferPITSkala> pit;
    set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit);
    made = made && pit;
    benchmark::DoNotOptimize(pit.get());
    set = {};  // the set before the wrapper (see TCiezkiZwrot)
  }
  if (!made) state.SkipWithError("no PIT-37 in the new set");
}
BENCHMARK(BM_HeavyNewSetWithPIT37)->Unit(benchmark::kMillisecond);

// Resident memory of the process, in bytes.
double Rezydentna() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// What ten more returns held at once add to the resident memory, per
// return (the first ones made warm the allocator's pools).
void BM_HeavyMemoryPerReturn(benchmark::State& state) {
  Rozgrzej();
  constexpr int kZwrotow = 10;
  double per_return = 0;
  int nodes = 0;
  for (auto _ : state) {
    std::vector<TCiezkiZwrot> zwroty;
    zwroty.reserve(kZwrotow);
    const double before = Rezydentna();
    for (int i = 0; i < kZwrotow; ++i) {
      zwroty.push_back(NowyZwrot(2 * kPIT11NaOsobe));
      if (!Wypelniony(zwroty.back(), state)) return;
    }
    per_return = (Rezydentna() - before) / kZwrotow;
    nodes = Wezly(Korzen(zwroty.front().set));
  }
  state.counters["MiB per return"] = per_return / (1024.0 * 1024.0);
  state.counters["nodes"] = nodes;
  state.counters["KiB per node"] = per_return / 1024.0 / nodes;
}
BENCHMARK(BM_HeavyMemoryPerReturn)->Iterations(1);

}  // namespace
}  // namespace calc
