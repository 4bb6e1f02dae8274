#pragma once

struct LoaderContext;

// The small behaviours of the option controls: the clan-play warning, which also frees the
// respawn time; the secure-server box, which frees the password; and the warning shown each
// time the cycle frequency box is entered.
void connectOptionBehaviours(LoaderContext& context);
