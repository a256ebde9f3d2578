#pragma once
// What the catalogue hands down to the lower layers at start-up, before
// InitProgram: the post-processing of every ReadFilesIni value, the creation
// and release of the model identity descriptors, and the per-model switches
// the device object reads.
void InstallCatalogueHooks();
