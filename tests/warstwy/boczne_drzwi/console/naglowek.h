// Stands beside probka.cpp for it to include the wrong way.
#pragma once
