#pragma once

// The load-time start of the kit: creates its central object from the stored template before the first scene.
class VXBootstrapper {
public:
    static void ExecuteVXManager();  // does nothing when a kit object exists
};
