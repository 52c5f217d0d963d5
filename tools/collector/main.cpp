// collector: the local stand-in for the maker's servers (being written).
int main() { return 0; }
