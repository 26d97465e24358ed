#include "app/app.h"

int main(int argc, char** argv) { return runSazbar(argc, argv); }
