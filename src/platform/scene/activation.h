#pragma once

namespace platform {

class Node;

// Shows or hides an authored node; one left out of the content is skipped.
void setShown(Node* node, bool shown);

} // namespace platform
