#include "app/registerAll.h"

int main(int, char**)
{
    registerAll();
    return 0;
}
