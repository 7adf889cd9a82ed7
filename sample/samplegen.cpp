// Makes the runnable game folder from the readable sample sources.
int main() { return 0; }
