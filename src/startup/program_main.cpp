/*
 * Process entry point: returns vyr::Main's status as the exit code.
 */
#include "startup.h"

int main() { return vyr::Main(); }
