#pragma once
// Registers every class of the executable under its dotted name.
void registerAll();
