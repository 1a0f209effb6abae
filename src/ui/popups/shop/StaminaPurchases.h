// The line that both stamina popups show: the VIP level, and today's purchases left of the most.
#pragma once

class NUiText;

void ShowStaminaPurchases(NUiText* text, int left, int maximum);
