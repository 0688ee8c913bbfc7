// Keeps a folder that has no sources a valid target.
