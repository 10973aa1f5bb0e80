/*
 * Passes the arguments to RunDemo, which never returns here.
 */
#include "demo/demo.h"

int main(int argc, char** argv) {
  brindlecove::demo::RunDemo(argc, argv);
}
