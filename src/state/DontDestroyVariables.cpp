/*
 * Reads the saved orientation locks on the splash scene and hands the choice to DataChange;
 * elsewhere it returns before touching shared state.
 */
#include "DontDestroyVariables.h"

#include "DataChange.h"
#include "SceneNames.h"
#include "SharedVariables.h"
#include "engine/Engine.h"
#include "state/SaveKeys.h"

void DontDestroyVariables::awake() {
    eng::Engine& e = engine();
    if (e.activeScene() != scene::Splash) return;
    shared().DontDestroyVariables.ComeBackAchievement = false;
    e.keepAcrossLoads(gameObject());
    eng::Store& store = e.store();
    // The landscape lock is tested first: it wins over a portrait lock stored beside it.
    if (keys::BlockedAtLandScape.get(store) == 1) {
        // With the landscape lock on, a left flag other than 1 means landscape right, so that side
        // needs no flag here.
        if (keys::BlockedAtLandScapeLeft.get(store) == 1) DataChange::LockLandScapeLeft(e);
        else DataChange::LockLandScapeRigth(e);
    } else if (keys::BlockedAtPortrait.get(store) == 1) {
        DataChange::LockPortraitView(e);
    } else {
        DataChange::AutoRotation(e);
    }
    shared().DontDestroyVariables.MortesAdMob = 0;
}
