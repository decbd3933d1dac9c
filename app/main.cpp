/*
 * Passes the command line on; RunTarvenock's result becomes the exit status.
 */
#include "app/program.h"

int main(int argc, char** argv) { return tarvenock::RunTarvenock(argc, argv); }
