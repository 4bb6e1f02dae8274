#pragma once

struct WindowContext;

// The small behaviours of the option controls: the clan-play warning, which also frees the
// respawn time; the secure-server box, which frees the password; and the warning shown each
// time the cycle frequency box is entered.
void connectOptionBehaviours(WindowContext& context);
