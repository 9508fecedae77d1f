// Anchor translation unit of a shared precompiled header target.
