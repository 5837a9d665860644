// Compiles the shared precompiled headers of one kind; never run.
int main() { return 0; }
