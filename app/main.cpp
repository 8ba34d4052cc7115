// The tamso executable; the application runner arrives with the engine core.
int main() { return 0; }
