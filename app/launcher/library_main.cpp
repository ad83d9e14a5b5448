// The program's library file: the core is linked in whole; its exports are
// declared by the core's headers.
