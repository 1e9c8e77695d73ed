// Does nothing: linked against the game's shared libraries, its start is what loading them costs.
int main() { return 0; }
